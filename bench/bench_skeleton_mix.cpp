#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "skeleton/Animation.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJsonReader.h"

namespace {

// The pack's largest skeleton file by size, of those with an atlas beside them; empty when none.
std::filesystem::path largestSkeletonFile() {
    std::filesystem::path largest;
    uintmax_t largestSize = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(PP_RESOURCES_DIR, error)) {
        std::filesystem::path atlas = entry.path();
        atlas.replace_extension(".atlas");
        if (entry.path().extension() == ".json" && std::filesystem::exists(atlas) &&
            entry.file_size() > largestSize) {
            largest = entry.path();
            largestSize = entry.file_size();
        }
    }
    return largest;
}

// That skeleton posed by its two animations with the most timelines, the second set over the first
// with mixSeconds of crossfade.
struct LargestSkeleton {
    explicit LargestSkeleton(float mixSeconds) {
        const std::filesystem::path file = largestSkeletonFile();
        name = file.filename().string();
        std::ifstream in(file, std::ios::binary);
        const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        data = skeleton::SkeletonJsonReader(nullptr).readText(json);
        if (!data || data->animations().size() < 2)
            return;
        std::vector<const skeleton::Animation*> animations;
        for (const auto& animation : data->animations())
            animations.push_back(animation.get());
        std::sort(animations.begin(), animations.end(),
                  [](const auto* a, const auto* b) { return a->timelines().size() > b->timelines().size(); });
        pose.emplace(*data);
        state.emplace(data.get());
        state->setDefaultMix(mixSeconds);
        state->setAnimation(0, animations[0]->name(), true);
        frame();
        state->setAnimation(0, animations[1]->name(), true);
    }
    void frame() {
        state->update(1.0f / 60);
        state->apply(*pose);
        pose->updateWorldTransform();
    }

    std::string name;
    std::unique_ptr<skeleton::SkeletonData> data;
    std::optional<skeleton::Skeleton> pose;
    std::optional<skeleton::AnimationState> state;
};

// One frame of the skeleton: its tracks advanced and applied, its world transforms updated. Crossfading
// lasts far longer than the benchmark runs; without a mix time the second animation plays alone.
void poseLargestSkeleton(benchmark::State& state, float mixSeconds) {
    LargestSkeleton largest(mixSeconds);
    if (!largest.pose) {
        state.SkipWithError("no skeleton of two animations in the pack");
        return;
    }
    state.SetLabel(largest.name);
    for (auto _ : state)
        largest.frame();
}
BENCHMARK_CAPTURE(poseLargestSkeleton, crossfading, 1e6f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(poseLargestSkeleton, withoutMix, 0.0f)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
