#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "skeleton/Animation.h"
#include "skeleton/SkeletonData.h"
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
    std::vector<std::string> boneKeys;    // "bone": {...} of the animation
    std::vector<std::string> pathKeys;    // "constraint": {...} of the animation
    std::vector<std::string> deformKeys;  // "slot": {...} of the animation's default skin

    void addBone(const std::string& name, const std::string& fields) {
        bones.push_back(R"({"name": ")" + name + R"(", )" + fields + "}");
    }
    // A box along the bone that draws.
    void addBox(const std::string& bone, int length) {
        slots.push_back(R"({"name": ")" + bone + R"(", "bone": ")" + bone + R"(", "attachment": "box"})");
        attachments.push_back('"' + bone + R"(": {"box": {"x": )" + std::to_string(length / 2) +
                              R"(, "width": )" + std::to_string(length) + R"(, "height": 8}})");
    }
    [[nodiscard]] size_t boneIndex(const std::string& name) const {
        const std::string named = R"("name": ")" + name + '"';
        return static_cast<size_t>(
            std::ranges::find_if(bones,
                                 [&](const std::string& bone) { return bone.starts_with("{" + named); }) -
            bones.begin());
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
           joined(pathKeys) + R"(}, "deform": {"default": {)" + joined(deformKeys) + "}}}}}";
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

// A tread of twelve links going round a closed path (a circle about a wheel), each turned toward the next;
// with clipped, a concave clip (a ring's outline, cut open at the top) cuts the links to it.
void addTread(Rig& rig, bool clipped) {
    rig.addBone("wheel", R"("parent": "root", "x": 150, "y": 30)");
    rig.slots.push_back(R"({"name": "treadPath", "bone": "wheel", "attachment": "path"})");
    rig.attachments.push_back(R"("treadPath": {"path": {"type": "path", "closed": true, "vertexCount": 12,
        "vertices": [30, -16.6, 30, 0, 30, 16.6, 16.6, 30, 0, 30, -16.6, 30, -30, 16.6, -30, 0, -30, -16.6,
        -16.6, -30, 0, -30, 16.6, -30]}})");
    if (clipped) {
        rig.slots.push_back(R"({"name": "treadClip", "bone": "wheel", "attachment": "clip"})");
        rig.attachments.push_back(
            R"("treadClip": {"clip": {"type": "clipping", "end": "link11", "vertexCount": 8,
            "vertices": [-40, -40, 40, -40, 40, 40, 10, 40, 10, -10, -10, -10, -10, 40, -40, 40]}})");
    }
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

// A belly of a 6 x 6 grid of vertices over the hip (100 wide, 100 high), each vertex weighted half to the
// hip and half to the arm, breathing by a deform key that moves every bone's share of every vertex.
void addBelly(Rig& rig) {
    constexpr int kSide = 6;
    std::string uvs;
    std::string vertices;
    std::string triangles;
    std::string breath;
    const std::string hip = std::to_string(rig.boneIndex("hip"));
    const std::string arm = std::to_string(rig.boneIndex("arm"));
    const auto add = [](std::string& list, const std::string& item) {
        list += (list.empty() ? "" : ", ") + item;
    };
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const float u = static_cast<float>(column) / (kSide - 1);
            const float v = static_cast<float>(row) / (kSide - 1);
            add(uvs, std::to_string(u) + ", " + std::to_string(v));
            const std::string x = std::to_string(100 * u - 50);
            const std::string y = std::to_string(50 - 100 * v);
            // Two bones: the hip and the arm, 40 above it.
            add(vertices, "2, " + hip + ", " + x + ", " + y + ", 0.5, " + arm + ", " + x + ", " +
                              std::to_string(10 - 100 * v) + ", 0.5");
            add(breath, std::to_string(u - 0.5f) + ", " + std::to_string(0.5f - v) + ", " +
                            std::to_string(2 * u - 1) + ", " + std::to_string(1 - 2 * v));
            if (row + 1 < kSide && column + 1 < kSide) {
                const int at = row * kSide + column;
                add(triangles, std::to_string(at) + ", " + std::to_string(at + 1) + ", " +
                                   std::to_string(at + kSide) + ", " + std::to_string(at + 1) + ", " +
                                   std::to_string(at + kSide + 1) + ", " + std::to_string(at + kSide));
            }
        }
    }
    rig.addBone("belly", R"("parent": "hip")");
    rig.slots.push_back(R"({"name": "belly", "bone": "belly", "attachment": "belly"})");
    rig.attachments.push_back(R"("belly": {"belly": {"type": "mesh", "uvs": [)" + uvs +
                              R"(], "triangles": [)" + triangles + R"(], "vertices": [)" + vertices +
                              R"(]}})");
    rig.deformKeys.push_back(
        R"("belly": {"belly": [{"curve": [0.3, 0, 0.7, 1]}, {"time": 0.5, "vertices": [)" + breath +
        R"(]}, {"time": 1}]})");
}

// The belly hangs from the arm: it goes in after it.
std::string runningRig(bool deformedAndClipped) {
    Rig rig;
    addLegs(rig);
    addArm(rig);
    if (deformedAndClipped)
        addBelly(rig);
    addTread(rig, deformedAndClipped);
    return rig.json();
}

// One skeleton's frame as the game spends it: advance and apply the animation, work out the bones and
// constraints, then draw. Argument 1 adds the deformed belly and the clip over the tread.
void rigFrame(benchmark::State& state) {
    engine::Engine engine;
    const std::unique_ptr<skeleton::SkeletonData> data =
        skeleton::SkeletonJsonReader(nullptr).readText(runningRig(state.range(0) != 0));
    if (!data) {
        state.SkipWithError("the rig did not parse");
        return;
    }
    const engine::RefPtr<skeleton::SkeletonNode> node(
        skeleton::SkeletonNode::createWithData(data.get(), nullptr));
    node->setAnimation(0, "run", true);
    engine::DrawList list;
    size_t triangles = 0;
    for (auto _ : state) {
        node->update(1.0f / 60);
        list.clear();
        node->draw(list, {});
        benchmark::DoNotOptimize(list);
        triangles = 0;
        for (const engine::DrawCommand& command : list.commands())
            triangles += std::get<engine::TriangleMesh>(command).indices.size() / 3;
    }
    state.counters["bones"] = static_cast<double>(data->bones().size());
    state.counters["constraints"] = static_cast<double>(
        data->ikConstraints().size() + data->transformConstraints().size() + data->pathConstraints().size());
    state.counters["timelines"] = static_cast<double>(data->findAnimation("run")->timelines().size());
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(rigFrame)->ArgName("deformedAndClipped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
