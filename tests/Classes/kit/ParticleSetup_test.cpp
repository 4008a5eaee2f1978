/*
 * Asks a ParticleSetup layer for particle bursts and checks when they appear, where, from which
 * file and with which sound. The fixture writes small particle files under the two names the layer
 * loads, then counts the layer's children to notice a burst. A table covers both entry points with
 * the phase flag on and off. The remaining tests send several requests to one layer, to show what
 * a later request replaces and what is kept.
 */
#include "kit/ParticleSetup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KitTest.h"
#include "engine/scene/ParticleSystem.h"

namespace {

using kit::testing::EffectCall;

constexpr const char* kToolFile = "ToolCompleteParticle1.plist";
constexpr const char* kPhaseFile = "PhaseCompleteParticle.plist";

// Ten particles a second for a fifth of a second.
constexpr const char* kBurstPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>5</integer>
<key>particleLifespan</key><real>0.5</real>
<key>duration</key><real>0.2</real>
</dict></plist>)";

class ParticleSetupTest : public kit::testing::KitTest {
protected:
    ParticleSetupTest() {
        // Both files hold the same short burst, so the cases differ by file name and not by how
        // the particles behave.
        writeFile(kToolFile, kBurstPlist);
        writeFile(kPhaseFile, kBurstPlist);
        m_layer = add(ParticleSetup::create());
    }

    // A child that is not a particle system comes back as null and still counts towards the size.
    [[nodiscard]] std::vector<engine::ParticleSystem*> bursts() const {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : m_layer->children())
            found.push_back(dynamic_cast<engine::ParticleSystem*>(child));
        return found;
    }
    // Steps until the layer holds count bursts (at most 200 frames) and gives the frame it happened in.
    uint64_t stepUntilBursts(size_t count) {
        // If the burst never comes the loop gives up, and the returned frame then fails the
        // caller's comparison.
        for (int i = 0; i < 200 && m_layer->children().size() < count; ++i)
            stepFrames(1);
        return frame();
    }
    [[nodiscard]] std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> files;
        for (const EffectCall& call : m_effects)
            files.push_back(call.file);
        return files;
    }

    ParticleSetup* m_layer = nullptr;
};

// The frame is counted from the start of the test, and an empty sound list means the burst must be
// silent.
struct BurstCase {
    std::string name;
    std::function<void(ParticleSetup&, bool, engine::Vec2, float)> request;
    bool phase;
    float delay;
    uint64_t frame;
    std::vector<std::string> sounds;
    const char* file;
    engine::Vec2 position;
    int zOrder;
};

// Must stay above kBurstCases, which copies it while the file's constants are initialised in
// order. It differs from (512, 384), so a phase burst that used the requested place would show.
const engine::Vec2 kToolSpot{300, 200};

// These two wrappers give both entry points one signature, so that a table row can hold either.
void resetParticle(ParticleSetup& layer, bool phase, engine::Vec2 position, float delay) {
    layer.ResetParticle(phase, position, delay);
}
void resetParticle1(ParticleSetup& layer, bool phase, engine::Vec2 position, float delay) {
    layer.ResetParticle1(phase, position, delay);
}

// A delay of 0.6 s fires in frame 36, with no extra starting frame, and a delay of 0 in frame 1.
// ResetParticle1 leaves out the sound only for a tool burst; with the phase flag it plays the same
// sound as ResetParticle.
const BurstCase kBurstCases[] = {
    {"PhaseAtOnce", resetParticle, true, 0, 1, {"particle 2.mp3"}, kPhaseFile, {512, 384}, 100000},
    {"PhaseSilentEntry", resetParticle1, true, 0.6f, 36, {"particle 2.mp3"}, kPhaseFile, {512, 384}, 100000},
    {"Tool", resetParticle, false, 0.6f, 36, {"particle 1.mp3"}, kToolFile, kToolSpot, 10000},
    {"ToolSilent", resetParticle1, false, 0.6f, 36, {}, kToolFile, kToolSpot, 10000},
};

class ParticleSetupBurstTest : public ParticleSetupTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(ParticleSetupBurstTest, FiresAfterTheDelayWithItsSoundFileAndPlace) {
    const BurstCase& c = GetParam();
    c.request(*m_layer, c.phase, kToolSpot, c.delay);
    EXPECT_EQ(stepUntilBursts(1), c.frame);
    EXPECT_EQ(soundsPlayed(), c.sounds);
    engine::ParticleSystem* burst = bursts().at(0);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->file(), c.file);
    EXPECT_EQ(burst->position(), c.position);
    EXPECT_EQ(burst->localZOrder(), c.zOrder);
    EXPECT_FLOAT_EQ(burst->scaleX(), 1);
    EXPECT_FLOAT_EQ(burst->scaleY(), 1);
    EXPECT_TRUE(burst->isActive());
    // Two more seconds outlast the burst's 0.2 s of emission and 0.5 s of particle life. The count
    // staying at 1 shows both that the request does not fire again and that the finished burst is
    // not removed.
    stepFrames(120);
    EXPECT_EQ(bursts().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Requests, ParticleSetupBurstTest, ::testing::ValuesIn(kBurstCases),
                         [](const ::testing::TestParamInfo<BurstCase>& info) { return info.param.name; });

TEST_F(ParticleSetupTest, ALaterRequestReplacesAPendingOne) {
    m_layer->ResetParticle(false, kToolSpot, 0.6f);
    stepFrames(10);
    m_layer->ResetParticle(true, {1, 2}, 0.6f);
    // The delay starts again with the second request: 10 + 36 = 46. Had the first one survived, a
    // burst would have come in frame 36.
    EXPECT_EQ(stepUntilBursts(1), 46u);
    stepFrames(60);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0]->file(), kPhaseFile);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"particle 2.mp3"});
}

// The two entry points have timers of their own, but share the one stored request.
TEST_F(ParticleSetupTest, BothEntryPointsFireWithTheRequestStoredLast) {
    m_layer->ResetParticle(false, kToolSpot, 0.6f);
    m_layer->ResetParticle1(false, {40, 50}, 0.2f);
    EXPECT_EQ(stepUntilBursts(1), 12u);
    EXPECT_TRUE(soundsPlayed().empty());
    // The first request keeps its own time of 0.6 s, frame 36, and its sound, yet its burst
    // appears at (40, 50), because the second call overwrote the stored position.
    EXPECT_EQ(stepUntilBursts(2), 36u);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"particle 1.mp3"});
    for (engine::ParticleSystem* burst : bursts())
        EXPECT_EQ(burst->position(), (engine::Vec2{40, 50}));
}

TEST_F(ParticleSetupTest, EveryBurstStaysInTheLayer) {
    for (int i = 0; i < 10; ++i) {
        m_layer->ResetParticle(i % 2 == 0, kToolSpot, 0);
        // Half a second lets each request fire before the next could replace it.
        stepFrames(30);
    }
    EXPECT_EQ(bursts().size(), 10u);
}

}  // namespace
