#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EatingLevelTest.h"
#include "engine/scene/Sprite.h"

namespace {

using refreshments_testing::EatingLevelTest;
using refreshments_testing::Files;
using refreshments_testing::frames;
using refreshments_testing::kFirstRequestFrame;

class EatingRequestsTest : public EatingLevelTest {
protected:
    // Adds a bool per event, so only effect events whose action is "stop" raise the count.
    [[nodiscard]] size_t stoppedEffects() const {
        size_t count = 0;
        for (const engine::Event& event : eventsOfKind("effect"))
            count += std::get<std::string>(*event.field("action")) == "stop";
        return count;
    }
    // Under a constant 0 every request asks the first character not full for its first kind not eaten.
    uint64_t serveFirstRequests(int count) {
        startLevel({0});
        uint64_t requestFrame = kFirstRequestFrame;
        for (int served = 0; served < count; ++served) {
            stepToFrame(requestFrame);
            requestFrame = serveRequest(askingCharacter()) + frames(3.0);
        }
        return requestFrame;
    }
};

TEST_F(EatingRequestsTest, EachRefusedDrawCutsTheBubbleSoundOfItsAsking) {
    const uint64_t secondRequest = serveFirstRequests(1);
    stepToFrame(secondRequest - 1);
    const size_t stoppedBefore = stoppedEffects();
    stepFrames(1);
    // The first ask and every refused draw after it each start the bubble sound, and each new ask
    // stops the one before, so there is one stop fewer than there are sounds.
    const size_t asks = 1 + static_cast<size_t>(FoodRequests::kMostRefusedDraws);
    // Parentheses are needed here: they build a list of asks equal names.
    EXPECT_EQ(effectFilesFrom(secondRequest), Files(asks, "thinking bubble.mp3"));
    EXPECT_EQ(stoppedEffects() - stoppedBefore, asks - 1);
    EXPECT_EQ(requests().wantedKind(1), FoodKind::kChocolate);
    stepToFrame(secondRequest + 2);
    EXPECT_EQ(requests().bubblePicture(1)->file(), "view3_popup2.png");
}

// Under a constant 0 the sixth request draws the full first character until the draws give up and take
// the second: each draw has its line, the one that opened the request first.
TEST_F(EatingRequestsTest, EveryDrawOfARequestWritesItsLine) {
    const uint64_t sixthRequest = serveFirstRequests(5);
    stepToFrame(sixthRequest - 1);
    m_events.clear();
    stepFrames(1);
    std::vector<std::string> lines;
    for (const std::string& line : fieldOfAll<std::string>("log", "text"))
        if (line.ends_with("_Regenerated"))
            lines.push_back(line);
    std::vector<std::string> expected{"Popup2_Regenerated"};
    expected.resize(1 + static_cast<size_t>(FoodRequests::kMostRefusedDraws), "Popup1_Regenerated");
    EXPECT_EQ(lines, expected);
}

// As once written, a full character's request asked again for a kind it had eaten.
TEST_F(EatingRequestsTest, AFullCharactersRequestAsksForNothing) {
    const uint64_t sixthRequest = serveFirstRequests(5);
    stepToFrame(sixthRequest);
    ASSERT_EQ(requests().wantedKind(2), FoodKind::kCake);
    ASSERT_TRUE(requests().isFull(1));
    const size_t heardBefore = effectsFrom(0).size();
    // Asks directly for character 1, who is full, while character 2's bubble is open; that open
    // request must come through untouched and no sound may start.
    requests().Popup_Regenerated(1);
    EXPECT_FALSE(requests().bubble(1)->isVisible());
    EXPECT_EQ(requests().wantedKind(1), 0);
    EXPECT_EQ(requests().wantedKind(2), FoodKind::kCake);
    EXPECT_EQ(effectsFrom(0).size(), heardBefore);
}

TEST_F(EatingRequestsTest, AfterTheLastServingNoRequestOpens) {
    const uint64_t afterLast = serveFirstRequests(25);
    stepToFrame(afterLast + frames(1.0));
    // Both ways of opening a request are tried, the random one and the one for a given character.
    requests().Randomly_Popup_Generated();
    requests().Popup_Regenerated(3);
    for (int number = 1; number <= EatingCharacter::kCount; ++number)
        EXPECT_EQ(requests().wantedKind(number), 0);
    stepFrames(1);
    // The count starts at the last serving's frame; the sound of the 25th request came before it
    // and stays out.
    EXPECT_EQ(countOf("thinking bubble.mp3", afterLast - frames(3.0), frame()), 0u);
}

}  // namespace
