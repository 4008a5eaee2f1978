// Stepping a scene of 2,000 nodes of which 1,000 run an action: the per-frame cost of the scene core.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int nodeCount = 2000;
constexpr int actionCount = 1000;
constexpr int childrenPerGroup = 50;
constexpr float frameTime = 1.0f / 60.0f;

// The least an interval action does: moves its target a little. Long enough never to end while measured.
class Drift : public engine::IntervalAction {
public:
    Drift() : IntervalAction(1.0e6f) {}
    void update(float progress) override { target()->setPosition(progress, progress); }
    [[nodiscard]] engine::Action* clone() const override {
        auto* copy = new Drift();
        copy->autorelease();
        return copy;
    }
};

// Groups of 50 nodes under layers under one scene: 40 layers, 1,960 leaves, the scene itself not counted.
engine::Scene* buildScene() {
    engine::Scene* scene = engine::Scene::create();
    int made = 0;
    int withAction = 0;
    while (made < nodeCount) {
        engine::Layer* group = engine::Layer::create();
        scene->addChild(group);
        ++made;
        for (int i = 0; i < childrenPerGroup - 1 && made < nodeCount; ++i, ++made) {
            engine::Node* node = engine::Node::create();
            node->setPosition(static_cast<float>(i), static_cast<float>(made % 768));
            group->addChild(node, i % 3 - 1);
            if (withAction < actionCount && i % 2 == 0) {
                auto* drift = new Drift();
                drift->autorelease();
                node->runAction(drift);
                ++withAction;
            }
        }
    }
    return scene;
}

void stepFrames(benchmark::State& state, bool draw) {
    engine::EngineOptions options;
    options.writableDir = std::filesystem::temp_directory_path().string();
    engine::Engine engine(std::move(options));
    engine.director().runWithScene(buildScene());
    engine.director().setDrawEachFrame(draw);
    engine.director().step(frameTime);
    for (auto _ : state)
        engine.director().step(frameTime);
    state.counters["per_node_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * nodeCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StepScene(benchmark::State& state) {
    stepFrames(state, false);
}
void BM_StepAndDrawScene(benchmark::State& state) {
    stepFrames(state, true);
}

}  // namespace

BENCHMARK(BM_StepScene);
BENCHMARK(BM_StepAndDrawScene);
BENCHMARK_MAIN();
