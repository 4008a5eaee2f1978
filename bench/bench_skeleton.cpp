#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/SkeletonNode.h"

namespace {

// A bezier-curved translate, a rotate and a stepped scale on every bone, over two seconds.
void writeBoneTimelines(std::ostringstream& json, int bones, int animation) {
    for (int bone = 0; bone < bones; ++bone) {
        // Varies the keys between bones and animations, within 0 to 12: animation 2, bone 3 gives
        // 17 % 13 = 4, so an angle of 40 at one second and an x of 4 at two.
        const int phase = (animation * 7 + bone) % 13;
        json << (bone ? ", " : "") << "\"b" << bone << "\": {"
             << R"("rotate": [{"angle": 0, "curve": 0.25, "c3": 0.75}, {"time": 1, "angle": )" << phase * 10
             << R"(}, {"time": 2, "angle": 0}], )"
             << R"("translate": [{"x": 0, "y": 0, "curve": [0.2, 0, 0.8, 1]}, {"time": 2, "x": )" << phase
             << R"(, "y": 3}], "scale": [{"x": 1, "curve": "stepped"}, {"time": 1, "x": 1.5}]})";
    }
}

// bones in a tree (each bone's parent is the one at half its index), a region slot on every bone.
std::string generatedSkeleton(int bones, int animations) {
    std::ostringstream json;
    json << R"({"skeleton": {"spine": "3.8.99"}, "bones": [{"name": "b0"})";
    // Halving the index always names a bone already listed: b1 hangs from b0, b2 and b3 from b1.
    // With 200 bones the deepest chains are eight steps below the root.
    for (int bone = 1; bone < bones; ++bone)
        json << R"(, {"name": "b)" << bone << R"(", "parent": "b)" << bone / 2
             << R"(", "length": 20, "x": 12, "rotation": )" << bone % 30 << "}";
    json << R"(], "slots": [)";
    for (int bone = 0; bone < bones; ++bone)
        json << (bone ? ", " : "") << R"({"name": "s)" << bone << R"(", "bone": "b)" << bone
             << R"(", "attachment": "box"})";
    json << R"(], "skins": [{"name": "default", "attachments": {)";
    // Keyed by slot name, then by the attachment name "box" that each slot above asks for; the two
    // must stay the same.
    for (int bone = 0; bone < bones; ++bone)
        json << (bone ? ", " : "") << R"("s)" << bone << R"(": {"box": {"width": 16, "height": 8}})";
    json << R"(}}], "animations": {)";
    // The names run from a0 up; FiveSkeletons plays a0 to a4, so it needs at least five.
    for (int animation = 0; animation < animations; ++animation) {
        json << (animation ? ", " : "") << R"("a)" << animation << R"(": {"bones": {)";
        writeBoneTimelines(json, bones, animation);
        json << "}}";
    }
    json << "}}";
    return json.str();
}

void parseSkeleton(benchmark::State& state) {
    engine::Engine engine;
    const std::string json = generatedSkeleton(200, 50);
    for (auto _ : state) {
        // The data is made and destroyed within the pass, so the time covers freeing it as well as
        // reading.
        std::unique_ptr<skeleton::SkeletonData> data = skeleton::SkeletonJsonReader(nullptr).readText(json);
        if (!data)
            state.SkipWithError("generated skeleton did not parse");
        benchmark::DoNotOptimize(data);
    }
    state.counters["json_kB"] = static_cast<double>(json.size()) / 1024;
}
BENCHMARK(parseSkeleton)->Unit(benchmark::kMillisecond);

// Five nodes on shared data, each playing a different looping animation.
struct FiveSkeletons {
    FiveSkeletons() : data(skeleton::SkeletonJsonReader(nullptr).readText(generatedSkeleton(20, 5))) {
        for (const char* animation : {"a0", "a1", "a2", "a3", "a4"}) {
            nodes.emplace_back(skeleton::SkeletonNode::createWithData(data.get(), nullptr));
            nodes.back()->setAnimation(0, animation, true);
        }
    }
    // Members are destroyed in reverse order: the nodes go first, then the data they were given as
    // a bare pointer, then the engine. Keep this order.
    engine::Engine engine;
    std::unique_ptr<skeleton::SkeletonData> data;
    std::vector<engine::RefPtr<skeleton::SkeletonNode>> nodes;
};

// One pass advances all five nodes by a sixtieth of a second, so the time shown is for five
// updates.
void updateFiveSkeletons(benchmark::State& state) {
    FiveSkeletons five;
    for (auto _ : state)
        for (const auto& node : five.nodes)
            node->update(1.0f / 60);
}
BENCHMARK(updateFiveSkeletons)->Unit(benchmark::kMicrosecond);

void drawFiveSkeletons(benchmark::State& state) {
    FiveSkeletons five;
    engine::DrawList list;
    for (auto _ : state) {
        // The list outlives the pass; without clearing, it would gather the commands of every
        // earlier one.
        list.clear();
        for (const auto& node : five.nodes)
            node->draw(list, {});
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(drawFiveSkeletons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
