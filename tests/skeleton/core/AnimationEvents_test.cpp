#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "skeleton/Animation.h"
#include "skeleton/AnimationState.h"
#include "skeleton/AnimationStateListener.h"
#include "skeleton/Event.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {
namespace {

constexpr float kDt = 1.0f / 64;

// "walk" moves the root from x 0 to 10 over a second, shouting at its start and end and stepping halfway;
// "jump" stretches it over half a second and steps at a quarter.
constexpr const char* kJson = R"({"bones": [{"name": "root"}],
    "events": {"step": {"int": 1, "float": 0.5, "string": "left", "audio": "step.ogg", "volume": 0.8,
                        "balance": -0.5},
               "shout": {}},
    "animations": {
        "walk": {"bones": {"root": {"translate": [{"x": 0}, {"time": 1, "x": 10}]}},
                 "events": [{"name": "shout"}, {"time": 0.5, "name": "step", "int": 7, "string": "right"},
                            {"time": 1, "name": "shout"}]},
        "jump": {"bones": {"root": {"scale": [{"y": 1}, {"time": 0.5, "y": 2}]}},
                 "events": [{"time": 0.25, "name": "step", "volume": 0.25}]}
    }})";

// Writes down what it is told, with the frame and where the root was by then.
class Recorder : public AnimationStateListener {
public:
    explicit Recorder(const Skeleton& skeleton) : m_skeleton(skeleton) {}

    void start(size_t track, const Animation& animation) override { note("start", track, animation); }
    void interrupt(size_t track, const Animation& animation) override { note("interrupt", track, animation); }
    void end(size_t track, const Animation& animation) override { note("end", track, animation); }
    void complete(size_t track, const Animation& animation) override { note("complete", track, animation); }
    void event(size_t track, const Animation& animation, const Event& event) override {
        note(event.name(), track, animation);
        events.push_back(event);
        rootXAtEvents.push_back(m_skeleton.bones()[0].local().x);
    }

    int frame = 0;
    std::vector<std::string> told;
    std::vector<Event> events;
    std::vector<float> rootXAtEvents;

private:
    void note(const std::string& what, size_t track, const Animation& animation) {
        told.push_back(std::to_string(frame) + " " + what + " " + animation.name() + " " +
                       std::to_string(track));
    }

    const Skeleton& m_skeleton;
};

class AnimationEventsTest : public ::testing::Test {
protected:
    AnimationEventsTest()
        : m_data(SkeletonJsonReader(nullptr).readText(kJson)),
          m_skeleton(*m_data),
          m_state(m_data.get()),
          m_recorder(m_skeleton) {
        m_state.addListener(m_recorder);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++m_recorder.frame;
            m_state.update(kDt);
            m_state.apply(m_skeleton);
        }
    }

    std::unique_ptr<SkeletonData> m_data;
    Skeleton m_skeleton;
    AnimationState m_state;
    Recorder m_recorder;
};

// The shout at the end of a loop comes before its completion, the one at the start of the next after it.
// Set over it, walk is interrupted as jump starts, and ends by the frame that applies jump; jump completes
// once.
TEST_F(AnimationEventsTest, EventsOverALoopAndAnInterruptComeInOrder) {
    m_state.setAnimation(0, "walk", true);
    frames(80);
    m_state.setAnimation(0, "jump", false);
    frames(80);
    const std::vector<std::string> expected = {
        "1 start walk 0",     "1 shout walk 0",  "32 step walk 0",      "64 shout walk 0",
        "64 complete walk 0", "64 shout walk 0", "81 interrupt walk 0", "81 start jump 0",
        "81 end walk 0",      "96 step jump 0",  "112 complete jump 0",
    };
    EXPECT_EQ(m_recorder.told, expected);
}

TEST_F(AnimationEventsTest, CrossfadingOutEndsWhenTheCrossfadeDoes) {
    m_state.setMix("walk", "jump", 0.25f);
    m_state.setAnimation(0, "walk", false);
    frames(8);
    m_state.setAnimation(1, "jump", false);
    m_state.setAnimation(0, "jump", false);
    frames(16);
    const std::vector<std::string> expected = {
        "1 start walk 0", "1 shout walk 0", "9 start jump 1", "9 interrupt walk 0",
        "9 start jump 0", "24 end walk 0",  "24 step jump 0", "24 step jump 1",
    };
    EXPECT_EQ(m_recorder.told, expected);
}

// A key takes its event's values where it sets none; the audio path is the event's. The listener is told
// once the frame's pose is applied.
TEST_F(AnimationEventsTest, EventsCarryTheirKeysValuesAfterThePoseIsApplied) {
    m_state.setAnimation(0, "walk", false);
    m_state.setAnimation(1, "jump", false);
    frames(32);
    ASSERT_EQ(m_recorder.events.size(), 3u);
    const Event& jumpStep = m_recorder.events[1];
    const Event& walkStep = m_recorder.events[2];
    EXPECT_EQ(walkStep.intValue, 7);
    EXPECT_FLOAT_EQ(walkStep.floatValue, 0.5f);
    EXPECT_EQ(walkStep.stringValue, "right");
    EXPECT_EQ(walkStep.audioPath(), "step.ogg");
    EXPECT_FLOAT_EQ(walkStep.volume, 0.8f);
    EXPECT_FLOAT_EQ(walkStep.balance, -0.5f);
    EXPECT_EQ(jumpStep.stringValue, "left");
    EXPECT_FLOAT_EQ(jumpStep.volume, 0.25f);
    EXPECT_FLOAT_EQ(m_recorder.rootXAtEvents[2], 5);
}

// A listener may change the tracks when told: here jump is queued again at each completion.
TEST_F(AnimationEventsTest, ListenersMaySetAnimationsWhenTold) {
    class Replayer : public AnimationStateListener {
    public:
        explicit Replayer(AnimationState& state) : m_state(state) {}
        void complete(size_t track, const Animation& animation) override {
            m_state.setAnimation(track, animation.name(), false);
        }

    private:
        AnimationState& m_state;
    } replayer(m_state);
    m_state.addListener(replayer);
    m_state.setAnimation(0, "jump", false);
    frames(96);
    m_state.removeListener(replayer);
    size_t starts = 0;
    for (const std::string& line : m_recorder.told)
        starts += line.find("start jump") != std::string::npos;
    EXPECT_EQ(starts, 4u);  // at frames 1, 32, 64 and 96
}

TEST_F(AnimationEventsTest, ClearingATrackEndsItsEntry) {
    m_state.setAnimation(2, "jump", false);
    m_state.addAnimation(2, "walk", false, 0);
    frames(1);
    m_state.clearTrack(2);
    frames(1);
    EXPECT_EQ(m_recorder.told, (std::vector<std::string>{"1 start jump 2", "2 end jump 2"}));
}

TEST(EventKeysTest, KeysOfAnUnknownEventAreSkippedAndLogged) {
    test::LogLines log;
    const std::unique_ptr<SkeletonData> data =
        SkeletonJsonReader(nullptr, 1, &log).readText(R"({"events": {"a": {}},
        "animations": {"x": {"events": [{"time": 0.5, "name": "b"}, {"time": 2, "name": "a"}]}}})");
    ASSERT_TRUE(data);
    const Animation& x = *data->findAnimation("x");
    ASSERT_EQ(x.events().events().size(), 1u);
    EXPECT_FLOAT_EQ(x.duration(), 2);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Event not found: b"});
}

}  // namespace
}  // namespace skeleton
