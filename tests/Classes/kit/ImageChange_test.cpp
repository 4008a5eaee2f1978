/*
 * Checks the action that gives a sprite another image: when the swap happens, what can cancel it,
 * and how it fits in a sequence. The swap does not depend on the sequence that started it, only on
 * the card's own actions. swapFrameWithin() steps the engine one frame at a time, can stop either
 * of them on the way, and reports the frame in which the new file first shows.
 */
#include "kit/ImageChange.h"

#include <gtest/gtest.h>

#include <optional>

#include "KitTest.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

namespace {

class ImageChangeTest : public kit::testing::KitTest {
protected:
    ImageChangeTest() {
        writeImage("card1.png", 40, 30);
        // The two images differ in size, so a swap can be seen in the content size as well as in
        // the file name.
        writeImage("card2.png", 20, 10);
        m_card = add(engine::Sprite::create("card1.png"));
    }

    // The frame in which the card first shows card2.png, stepping at most frames; none if it never does.
    std::optional<uint64_t> swapFrameWithin(int frames, int stopHolderAt, bool stopAllActions) {
        for (int i = 0; i < frames; ++i) {
            // Compared before the step, so 10 stops the action after ten frames. A value of -1
            // becomes a huge unsigned number that no frame reaches, which means never.
            if (frame() == static_cast<uint64_t>(stopHolderAt)) {
                if (stopAllActions)
                    m_card->stopAllActions();
                else
                    m_card->stopAction(m_holder);
            }
            stepFrames(1);
            if (m_card->file() == "card2.png")
                return frame();
        }
        return std::nullopt;
    }

    engine::Sprite* m_card = nullptr;
    // The sequence around the ImageChange. It must be set before swapFrameWithin() is told to stop
    // only the holder.
    engine::Action* m_holder = nullptr;
};

struct SwapCase {
    const char* name;
    float duration;  // < 0: made without one
    int stopHolderAt;
    bool stopAllActions;
    std::optional<uint64_t> swapFrame;
};

class ImageChangeSwapTest : public ImageChangeTest, public ::testing::WithParamInterface<SwapCase> {};

// Started before frame 1; the swap lands `duration` after the first step, whatever becomes of the
// sequence that held the ImageChange, unless the card's own actions are stopped.
TEST_P(ImageChangeSwapTest, SwapsDurationAfterItsStart) {
    const SwapCase& c = GetParam();
    ImageChange* change =
        c.duration < 0 ? ImageChange::create("card2.png") : ImageChange::create("card2.png", c.duration);
    // The two-second delay keeps the sequence running past the swap, so the holder is still active
    // when a case stops it at frame 10.
    m_holder = m_card->runAction(engine::Sequence::create({change, engine::DelayTime::create(2)}));
    EXPECT_EQ(swapFrameWithin(120, c.stopHolderAt, c.stopAllActions), c.swapFrame);
}

// Half a second is 30 frames after the first step in frame 1, which gives 31; without a duration,
// or with zero, the swap comes in frame 1 itself. Stopping the holder at frame 10 leaves 31
// unchanged, while stopping all the card's actions means no swap within the 120 frames.
INSTANTIATE_TEST_SUITE_P(Timings, ImageChangeSwapTest,
                         ::testing::Values(SwapCase{"WithoutDuration", -1, -1, false, 1},
                                           SwapCase{"ZeroDuration", 0, -1, false, 1},
                                           SwapCase{"HalfASecond", 0.5f, -1, false, 31},
                                           SwapCase{"HolderStopped", 0.5f, 10, false, 31},
                                           SwapCase{"CardActionsStopped", 0.5f, 10, true, std::nullopt}),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return info.param.name; });

TEST_F(ImageChangeTest, FlipsTheCardBetweenTwoHalfTurns) {
    m_card->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 0, 1), ImageChange::create("card2.png"),
                                  engine::ScaleTo::create(0.3f, 1, 1)}));
    // The first half turn takes 18 frames after its first step, so at frame 19 the card is edge-on
    // and still shows the old image. The swap follows in frame 20, while the width is zero.
    stepFrames(19);
    EXPECT_EQ(m_card->file(), "card1.png");
    EXPECT_FLOAT_EQ(m_card->scaleX(), 0);
    stepFrames(1);
    EXPECT_EQ(m_card->file(), "card2.png");
    // The sprite takes the size of the new image and does not stretch it to the old 40 by 30.
    EXPECT_EQ(m_card->contentSize(), (engine::Size{20, 10}));
    stepFrames(60);
    EXPECT_FLOAT_EQ(m_card->scaleX(), 1);
    EXPECT_EQ(m_card->file(), "card2.png");
    EXPECT_EQ(m_card->numberOfRunningActions(), 0u);
}

TEST_F(ImageChangeTest, CloneKeepsFileAndDuration) {
    engine::RefPtr<ImageChange> change = ImageChange::create("card2.png", 0.5f);
    // File and duration together decide what the card shows and when, so the copy has to carry
    // both.
    ImageChange* copy = change->clone();
    EXPECT_EQ(copy->getFileName(), "card2.png");
    EXPECT_FLOAT_EQ(copy->duration(), 0.5f);
}

}  // namespace
