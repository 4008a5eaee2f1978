#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/SkeletonNode.h"

namespace {

// A skeleton file put together part by part: each part adds its bones, slots, attachments,
// constraints and keys of the looping animation "run".
struct Rig {
    std::vector<std::string> bones{R"({"name": "root"})", R"({"name": "hip", "parent": "root", "y": 100})"};
    std::vector<std::string> slots;
    std::vector<std::string> attachments;  // "slot": {...} of the default skin
    std::vector<std::string> ik;
    std::vector<std::string> path;
    std::vector<std::string> boneKeys;  // "bone": {...} of the animation
    std::vector<std::string> pathKeys;  // "constraint": {...} of the animation

    void addBone(const std::string& name, const std::string& fields) {
        bones.push_back(R"({"name": ")" + name + R"(", )" + fields + "}");
    }
    // A box along the bone that draws.
    void addBox(const std::string& bone, int length) {
        slots.push_back(R"({"name": ")" + bone + R"(", "bone": ")" + bone + R"(", "attachment": "box"})");
        attachments.push_back('"' + bone + R"(": {"box": {"x": )" + std::to_string(length / 2) +
                              R"(, "width": )" + std::to_string(length) + R"(, "height": 8}})");
    }
    [[nodiscard]] std::string json() const;
};

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

std::string Rig::json() const {
    return R"({"skeleton": {"spine": "3.8.99"}, "bones": [)" + joined(bones) + R"(], "slots": [)" +
           joined(slots) + R"(], "skins": [{"name": "default", "attachments": {)" + joined(attachments) +
           R"(}}], "ik": [)" + joined(ik) + R"(], "path": [)" + joined(path) +
           R"(], "animations": {"run": {"bones": {)" + joined(boneKeys) + R"(}, "path": {)" +
           joined(pathKeys) + "}}}}";
}

// Two legs of thigh and shin, each reaching with two-bone IK for a foot target that steps round.
void addLegs(Rig& rig) {
    for (const std::string side : {"left", "right"}) {
        const bool left = side == "left";
        rig.addBone(side + "Thigh", R"("parent": "hip", "rotation": -80, "length": 50)");
        rig.addBone(side + "Shin",
                    R"("parent": ")" + side + R"(Thigh", "x": 50, "rotation": 10, "length": 50)");
        rig.addBone(side + "Foot", R"("parent": ")" + side + R"(Shin", "x": 50)");
        rig.addBone(side + "Target",
                    std::string(R"("parent": "root", "y": 10, "x": )") + (left ? "-15" : "15"));
        rig.addBox(side + "Thigh", 50);
        rig.addBox(side + "Shin", 50);
        rig.ik.push_back(R"({"name": ")" + side + R"(Leg", "bones": [")" + side + R"(Thigh", ")" + side +
                         R"(Shin"], "target": ")" + side + R"(Target", "bendPositive": false})");
        const std::string ahead = left ? "30" : "-30";
        rig.boneKeys.push_back(
            '"' + side + R"(Target": {"translate": [{"x": )" + ahead +
            R"(, "curve": [0.3, 0, 0.7, 1]}, {"time": 0.5, "x": 0, "y": 25}, {"time": 1, "x": )" + ahead +
            "}]}");
    }
}

// An arm pointing with one-bone IK at a target that swings.
void addArm(Rig& rig) {
    rig.addBone("arm", R"("parent": "hip", "y": 40, "length": 40)");
    rig.addBone("reach", R"("parent": "root", "x": 60, "y": 160)");
    rig.addBox("arm", 40);
    rig.ik.push_back(R"({"name": "point", "bones": ["arm"], "target": "reach", "stretch": true})");
    rig.boneKeys.push_back(
        R"("reach": {"translate": [{"y": -40}, {"time": 0.5, "y": 40}, {"time": 1, "y": -40}]})");
}

// A tread of twelve links going round a closed path (a circle about a wheel), each turned toward the next.
void addTread(Rig& rig) {
    rig.addBone("wheel", R"("parent": "root", "x": 150, "y": 30)");
    rig.slots.push_back(R"({"name": "treadPath", "bone": "wheel", "attachment": "path"})");
    rig.attachments.push_back(R"("treadPath": {"path": {"type": "path", "closed": true, "vertexCount": 12,
        "vertices": [30, -16.6, 30, 0, 30, 16.6, 16.6, 30, 0, 30, -16.6, 30, -30, 16.6, -30, 0, -30, -16.6,
        -16.6, -30, 0, -30, 16.6, -30]}})");
    std::string links;
    for (int link = 0; link < 12; ++link) {
        const std::string name = "link" + std::to_string(link);
        rig.addBone(name, R"("parent": "root", "length": 15)");
        rig.addBox(name, 15);
        links += (link ? ", \"" : "\"") + name + '"';
    }
    rig.path.push_back(
        R"({"name": "tread", "bones": [)" + links +
        R"(], "target": "treadPath", "spacingMode": "percent", "spacing": 0.0833, "rotateMode": "chain"})");
    rig.pathKeys.push_back(R"("tread": {"position": [{"position": 0}, {"time": 1, "position": 1}]})");
}

// Still to come, once the runtime reads them: a weighted mesh keyed by a deform timeline, and a
// clipping attachment over the tread.
std::string runningRig() {
    Rig rig;
    addLegs(rig);
    addArm(rig);
    addTread(rig);
    return rig.json();
}

// One skeleton's frame as the game spends it: advance and apply the animation, work out the bones and
// constraints, then draw.
void rigFrame(benchmark::State& state) {
    engine::Engine engine;
    const std::unique_ptr<skeleton::SkeletonData> data =
        skeleton::SkeletonJsonReader(nullptr).readText(runningRig());
    if (!data) {
        state.SkipWithError("the rig did not parse");
        return;
    }
    const engine::RefPtr<skeleton::SkeletonNode> node(
        skeleton::SkeletonNode::createWithData(data.get(), nullptr));
    node->setAnimation(0, "run", true);
    engine::DrawList list;
    for (auto _ : state) {
        node->update(1.0f / 60);
        list.clear();
        node->draw(list, {});
        benchmark::DoNotOptimize(list);
    }
    state.counters["bones"] = static_cast<double>(data->bones().size());
    state.counters["constraints"] = static_cast<double>(
        data->ikConstraints().size() + data->transformConstraints().size() + data->pathConstraints().size());
}
BENCHMARK(rigFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
