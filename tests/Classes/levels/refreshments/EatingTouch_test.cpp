#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "EatingLevelTest.h"
#include "core/Globals.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "menus/SettingPanel.h"

namespace {

using refreshments_testing::EatingLevelTest;
using refreshments_testing::Files;
using refreshments_testing::frames;
using refreshments_testing::kFirstRequestFrame;

// Later draws answer 1: "NOT THIS 1 .mp3" among the refusal lines.
constexpr const char* kRefusalLine = "NOT THIS 1 .mp3";
// A finger lifted here leaves the food unserved, so it has to fly home.
const engine::Vec2 kAwayFromTheTable{512, 620};
const engine::Vec2 kEmptyTable{512, 200};

class EatingTouchTest : public EatingLevelTest {
protected:
    // Down on point in the next frame, up at kAwayFromTheTable a frame later; gives the frame of the end.
    uint64_t pickAndDropAway(engine::Vec2 point) {
        touch(engine::TouchPhase::Began, point);
        stepFrames(1);
        touch(engine::TouchPhase::Moved, kAwayFromTheTable);
        stepFrames(1);
        touch(engine::TouchPhase::Ended, kAwayFromTheTable);
        stepFrames(1);
        return frame();
    }
    struct HeldFood {
        int kind;
        int index;
    };
    void expectFlownHome(const std::vector<HeldFood>& foods, uint64_t letGo) {
        // The flight's first step comes in the frame after the touch's end.
        stepToFrame(letGo + frames(0.25));
        for (const HeldFood& held : foods) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << held.kind << " item " << held.index << ", on its way");
            const engine::Sprite* food = serving().item(held.kind, held.index);
            EXPECT_GT(food->numberOfRunningActions(), 0u);
            EXPECT_NE(food->position(), home(held));
            EXPECT_EQ(food->localZOrder(), 10);
        }
        stepFrames(1);
        for (const HeldFood& held : foods) {
            SCOPED_TRACE(testing::Message() << "kind " << held.kind << " item " << held.index << ", home");
            const engine::Sprite* food = serving().item(held.kind, held.index);
            EXPECT_EQ(food->numberOfRunningActions(), 0u);
            EXPECT_EQ(food->position(), home(held));
            EXPECT_EQ(food->localZOrder(),
                      FoodKind::numbered(held.kind).homeZOrders.at(static_cast<size_t>(held.index - 1)));
        }
    }
    static engine::Vec2 home(const HeldFood& held) {
        return FoodKind::numbered(held.kind).homes.at(static_cast<size_t>(held.index - 1));
    }
    // The food that the touch holds; none when it holds none. At most one is held.
    [[nodiscard]] std::optional<HeldFood> heldFood() const {
        std::optional<HeldFood> held;
        for (int kind = 1; kind <= FoodKind::kCount; ++kind)
            if (const int index = serving().selection(kind)) {
                EXPECT_FALSE(held.has_value()) << "a second food held";
                held = HeldFood{kind, index};
            }
        return held;
    }
    // The food whose picture the frame draws last over point (in the layer's space), as the screen shows
    // it; none where no food is drawn.
    [[nodiscard]] std::optional<HeldFood> drawnOnTop(engine::Vec2 point) {
        engine::DrawList list;
        m_engine.director().buildDrawList(list, true);
        const engine::Vec2 onScreen = m_view->convertToWorldSpace(point);
        std::optional<HeldFood> top;
        for (const engine::DrawCommand& command : list.commands()) {
            const auto* quad = std::get_if<engine::TexturedQuad>(&command);
            if (!quad)
                continue;
            const engine::Vec2 low = quad->transform.apply({0, 0});
            const engine::Vec2 high = quad->transform.apply({quad->size.width, quad->size.height});
            const bool under = std::min(low.x, high.x) <= onScreen.x && onScreen.x <= std::max(low.x, high.x) &&
                               std::min(low.y, high.y) <= onScreen.y && onScreen.y <= std::max(low.y, high.y);
            if (const std::optional<HeldFood> food = foodDrawnBy(*quad); food && under)
                top = food;
        }
        return top;
    }
    [[nodiscard]] std::optional<HeldFood> foodDrawnBy(const engine::TexturedQuad& quad) const {
        for (int kind = 1; kind <= FoodKind::kCount; ++kind)
            for (int index = 1; index <= FoodKind::kItems; ++index) {
                const engine::AffineTransform world = serving().item(kind, index)->nodeToWorldTransform();
                if (quad.transform.a == world.a && quad.transform.d == world.d &&
                    quad.transform.tx == world.tx && quad.transform.ty == world.ty)
                    return HeldFood{kind, index};
            }
        return std::nullopt;
    }
    // A point on an item of kind top lying on an item of kind under, where the frame draws top over it.
    [[nodiscard]] std::optional<engine::Vec2> pointWhereOnTop(int top, int under) {
        for (int index = 1; index <= FoodKind::kItems; ++index)
            for (int below = 1; below <= FoodKind::kItems; ++below) {
                const engine::Rect a = serving().item(top, index)->boundingBox();
                const engine::Rect b = serving().item(under, below)->boundingBox();
                const float left = std::max(a.minX(), b.minX()), right = std::min(a.maxX(), b.maxX());
                const float bottom = std::max(a.minY(), b.minY()), upper = std::min(a.maxY(), b.maxY());
                if (left >= right || bottom >= upper)
                    continue;
                const engine::Vec2 middle{(left + right) / 2, (bottom + upper) / 2};
                const std::optional<HeldFood> shown = drawnOnTop(middle);
                if (shown && shown->kind == top)
                    return middle;
            }
        return std::nullopt;
    }
};

TEST_F(EatingTouchTest, TheFirstTouchOnAFoodEndsTheHintAndIsNeverRefused) {
    // Pet 3 asks for a cupcake; the first touch picks a cake.
    startWithFirstRequest(3, FoodKind::kCupcake);
    stepToFrame(kFirstRequestFrame + 10);
    // Cake is not what pet 3 asks for, so after the hint this same touch would have been refused.
    const uint64_t letGo = pickAndDropAway(*pointOnlyOn(FoodKind::kCake));

    EXPECT_FALSE(requests().isGuiding());
    const engine::Sprite* hand = requests().hintSprite();
    EXPECT_EQ(hand->scale(), 0.0f);
    EXPECT_EQ(hand->position(), engine::Vec2(100000, 100000));
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);
    EXPECT_EQ(animationOf(EatingCharacter::kGirl), "Down");
    stepToFrame(letGo + frames(2.0));
    // Counting starts after frame 240, where the request's bubble opened. Two seconds are long
    // enough for a refusal line, which comes within 0.7 s, to have shown up.
    EXPECT_EQ(effectFilesFrom(kFirstRequestFrame + 1), Files{"Tap button.mp3"});
    EXPECT_TRUE(Settingeating->menu()->isVisible());
}

TEST_F(EatingTouchTest, ARefusedFoodIsAnsweredAtOnceAndFliesHomeWithItsKindsZOrder) {
    startAfterHint(3, FoodKind::kCupcake);
    const uint64_t picked = frame() + 1;
    touch(engine::TouchPhase::Began, *pointOnlyOn(FoodKind::kSandwich));
    stepFrames(1);
    // The selection is the item's number from 1, and 0 when no item of that kind is held.
    const int index = serving().selection(FoodKind::kSandwich);
    ASSERT_NE(index, 0);
    EXPECT_EQ(effectFilesFrom(picked), (Files{"Tap button.mp3", "unlike.mp3"}));
    EXPECT_FALSE(Settingeating->menu()->isVisible());
    EXPECT_EQ(animationOf(EatingCharacter::kGirl), "Ignore_Food");
    EXPECT_EQ(animationOf(1), "Sad_Idle_Eb");
    EXPECT_EQ(animationOf(3), "Idle");

    // Pet 3 is the one asking, but for a cupcake, so bringing the sandwich to its mouth must not
    // count as a serving.
    touch(engine::TouchPhase::Moved, FoodServing::dropSquare(3).origin);
    stepFrames(1);
    touch(engine::TouchPhase::Ended, kAwayFromTheTable);
    stepFrames(1);
    EXPECT_EQ(requests().servings(), 0);
    EXPECT_TRUE(Settingeating->menu()->isVisible());
    // Has to come before the step to 0.7 s below, as by then the flight would be long over.
    expectFlownHome({{FoodKind::kSandwich, index}}, frame());
    stepToFrame(picked + frames(0.7));
    EXPECT_EQ(effectFilesFrom(picked).back(), kRefusalLine);
}

// The gap in frames between two refused picks, and how many spoken lines they should give
// together.
struct RefusalCase {
    uint64_t framesApart;
    size_t lines;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.framesApart << " frames apart";
}

class EatingRefusalLineTest : public EatingTouchTest, public ::testing::WithParamInterface<RefusalCase> {};

// Both cake and chocolate are refused, as pet 3 wants a cupcake. The limit is 1.5 s, or 90 frames:
// picks 89 frames apart give one line, 90 apart give two.
TEST_P(EatingRefusalLineTest, RefusalLinesAreAtLeastASecondAndAHalfApart) {
    startAfterHint(3, FoodKind::kCupcake);
    const uint64_t first = frame() + 1;
    tapFood(FoodKind::kCake);
    // A tap takes one frame, so stopping one short puts the second pick exactly framesApart after
    // the first.
    stepToFrame(first + GetParam().framesApart - 1);
    tapFood(FoodKind::kChocolate);
    stepToFrame(frame() + frames(3.0));
    EXPECT_EQ(countOf(kRefusalLine, first, frame()), GetParam().lines);
    // Only the spoken line is held back; the dislike sound is heard for both picks.
    EXPECT_EQ(countOf("unlike.mp3", first, frame()), 2u);
}

// The lock after a touch keeps picks at least 61 frames apart.
INSTANTIATE_TEST_SUITE_P(Apart, EatingRefusalLineTest,
                         ::testing::Values(RefusalCase{61, 1}, RefusalCase{89, 1}, RefusalCase{90, 2}));

TEST_F(EatingTouchTest, AFoodAtTheMouthOfACharacterWhoDoesNotAskForItIsNotServed) {
    startAfterHint(3, FoodKind::kCupcake);
    // A cupcake is the wanted kind, so picking it is not refused; it is just not taken by pet 2,
    // and the request stays open.
    EXPECT_EQ(bringTo(FoodKind::kCupcake, 2), 0u);
    const uint64_t letGo = frame();
    EXPECT_EQ(requests().servings(), 0);
    EXPECT_EQ(requests().wantedKind(3), FoodKind::kCupcake);
    EXPECT_EQ(countOf("unlike.mp3", 0, frame()), 0u);
    EXPECT_EQ(eatingBursts(), 0u);
    // A second of waiting lets the input lock run out and the cupcake fly home, so that it can be
    // picked again.
    stepToFrame(letGo + frames(1.0));
    EXPECT_NE(bringTo(FoodKind::kCupcake, 3), 0u);
    EXPECT_EQ(requests().servings(), 1);
}

TEST_F(EatingTouchTest, AServedFoodIsEatenAtTheMouthWithABurstWhereItWas) {
    startAfterHint(3, FoodKind::kCupcake);
    const uint64_t served = bringTo(FoodKind::kCupcake, 3);
    ASSERT_NE(served, 0u);
    int eatenIndex = 0;
    // bringTo does not tell which cupcake it picked; the eaten one is the one still running its
    // action.
    for (int index = 1; index <= FoodKind::kItems; ++index)
        if (serving().item(FoodKind::kCupcake, index)->numberOfRunningActions() > 0)
            eatenIndex = index;
    ASSERT_NE(eatenIndex, 0);
    const engine::Sprite* food = serving().item(FoodKind::kCupcake, eatenIndex);
    EXPECT_EQ(food->position(), FoodServing::dropSquare(3).origin);
    EXPECT_EQ(requests().wantedKind(3), 0);
    EXPECT_TRUE(requests().hasEaten(3, FoodKind::kCupcake));
    EXPECT_EQ(eatingBursts(), 1u);
    EXPECT_EQ(animationOf(3), "Eat");
    EXPECT_EQ(animationOf(EatingCharacter::kGirl), "Happy");

    // Eating takes 0.8 s, or 48 frames, and one more frame is given for the end to show.
    stepToFrame(served + frames(0.8) + 1);
    EXPECT_EQ(food->scale(), 0.0f);
    EXPECT_EQ(food->numberOfRunningActions(), 0u);
    stepToFrame(served + frames(2.0));
    EXPECT_EQ(eatingBursts(), 0u) << "a burst goes once its particles are done";
    EXPECT_EQ(requests().bubble(3)->scale(), 0.0f);
}

// Between a serving and the next request the served kind is still the requested one.
TEST_F(EatingTouchTest, UntilTheNextRequestOnlyTheServedKindIsNotRefused) {
    startAfterHint(3, FoodKind::kCupcake);
    const uint64_t served = bringTo(FoodKind::kCupcake, 3);
    stepToFrame(frame() + frames(1.0));
    const uint64_t sameKind = frame() + 1;
    tapFood(FoodKind::kCupcake);
    EXPECT_EQ(effectFilesFrom(sameKind), Files{"Tap button.mp3"});
    stepToFrame(frame() + frames(1.0));
    // Guards the premise: the tap below lands one frame later and must still come before the next
    // request, which opens 3 s after the serving and would change the wanted kind.
    ASSERT_LT(frame(), served + frames(3.0) - 1);
    const uint64_t otherKind = frame() + 1;
    tapFood(FoodKind::kCake);
    EXPECT_EQ(effectFilesFrom(otherKind), (Files{"Tap button.mp3", "unlike.mp3"}));
}

struct OverlapCase {
    const char* name;
    int top;
    int under;
    int asked;
    Files sounds;
};

void PrintTo(const OverlapCase& overlap, std::ostream* out) {
    *out << overlap.name;
}

class EatingOverlapTest : public EatingTouchTest, public ::testing::WithParamInterface<OverlapCase> {};

// Where foods overlap, the one the child sees on top is taken, and it alone.
TEST_P(EatingOverlapTest, TheFoodOnTopIsTakenAlone) {
    const OverlapCase& c = GetParam();
    startAfterHint(3, c.asked);
    const std::optional<engine::Vec2> point = pointWhereOnTop(c.top, c.under);
    ASSERT_TRUE(point.has_value());
    const uint64_t picked = frame() + 1;
    touch(engine::TouchPhase::Began, *point);
    stepFrames(1);
    const int index = serving().selection(c.top);
    EXPECT_NE(index, 0);
    EXPECT_EQ(serving().selection(c.under), 0);
    EXPECT_EQ(effectFilesFrom(picked), c.sounds);
    if (c.top != c.asked) {
        touch(engine::TouchPhase::Moved, kAwayFromTheTable);
        stepFrames(1);
        touch(engine::TouchPhase::Ended, kAwayFromTheTable);
        stepFrames(1);
        expectFlownHome({{c.top, index}}, frame());
        return;
    }
    const engine::Vec2 to = fingerOverMouth(c.top, 3);
    for (int step = 1; step <= 10; ++step) {
        touch(engine::TouchPhase::Moved, *point + (to - *point) * (static_cast<float>(step) / 10));
        stepFrames(1);
    }
    EXPECT_EQ(requests().servings(), 1);
}

// As once written, a cupcake drawn over a chocolate bar was refused where they overlap: the chocolate
// was tried first.
INSTANTIATE_TEST_SUITE_P(
    Pairs, EatingOverlapTest,
    ::testing::Values(OverlapCase{"a cupcake asked for, over a chocolate bar, is served", FoodKind::kCupcake,
                                  FoodKind::kChocolate, FoodKind::kCupcake, {"Tap button.mp3"}},
                      OverlapCase{"a candy over the cake asked for is refused and flies home", FoodKind::kCandy,
                                  FoodKind::kCake, FoodKind::kCake, {"Tap button.mp3", "unlike.mp3"}}));

// A table of points over the table: at each, the food taken is the one the frame draws on top there, and
// where none is drawn nothing is taken and nothing sounds.
TEST_F(EatingTouchTest, TheFoodTakenIsTheOneDrawnOnTopUnderTheFinger) {
    startAfterHint(3, FoodKind::kCupcake);
    int foodsTaken = 0;
    for (float y = 290; y <= 380; y += 10)
        for (float x = 220; x <= 820; x += 20) {
            const engine::Vec2 point{x, y};
            SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
            const std::optional<HeldFood> expected = drawnOnTop(point);
            const uint64_t touched = frame() + 1;
            serving().touchBegan(point);
            const std::optional<HeldFood> taken = heldFood();
            ASSERT_EQ(taken.has_value(), expected.has_value());
            // Two candies lie at one place, alike to the eye: the item taken is the one at the place drawn.
            if (taken) {
                EXPECT_EQ(taken->kind, expected->kind);
                EXPECT_EQ(home(*taken), home(*expected));
                ++foodsTaken;
            }
            serving().touchEnded();
            stepFrames(frames(0.25) + 2);
            if (!taken) {
                EXPECT_EQ(countOf("Tap button.mp3", touched, frame()), 0u);
            }
        }
    EXPECT_GT(foodsTaken, 50);
}

struct LockCase {
    const char* name;
    // The lock must follow a touch that picks nothing just as it follows one on a food.
    bool onFood;
};

void PrintTo(const LockCase& lock, std::ostream* out) {
    *out << lock.name;
}

class EatingInputLockTest : public EatingTouchTest, public ::testing::WithParamInterface<LockCase> {};

// For a second after every touch neither a touch nor the back key reaches the game.
TEST_P(EatingInputLockTest, NothingIsHeardForASecondAfterATouchEnds) {
    startAfterHint(3, FoodKind::kCupcake);
    const uint64_t ended = frame() + 1;
    if (GetParam().onFood)
        tapFood(FoodKind::kCupcake);
    else
        tap(kEmptyTable);
    ASSERT_EQ(frame(), ended);
    // Chosen among the cupcakes at rest, so the one just tapped, if it is still flying, is not
    // used.
    const engine::Vec2 cupcake = *pointOnlyOn(FoodKind::kCupcake);
    stepToFrame(ended + frames(1.0) - 1);
    // The tap and the back key arrive 60 frames after the end and must be lost; the next tap, 61
    // frames after it, is the first to be heard.
    const uint64_t locked = frame() + 1;
    queueBackKey();
    tap(cupcake);
    EXPECT_TRUE(effectFilesFrom(locked).empty());
    EXPECT_TRUE(replacements().empty());
    tap(cupcake);
    EXPECT_EQ(effectFilesFrom(locked), Files{"Tap button.mp3"});
}

// The lock switches the whole dispatch off: a panel button held by another finger then loses its end,
// and the panel must not wait for it.
TEST_F(EatingTouchTest, APanelButtonHeldWhileATouchLocksTheInputStillLeadsOut) {
    startAfterHint(3, FoodKind::kCupcake);
    touchWindow(engine::TouchPhase::Began, kPanelGear);
    stepFrames(1);
    // A second finger, numbered 1, so that it does not replace the one resting on the gear.
    touch(engine::TouchPhase::Began, kEmptyTable, 1);
    stepFrames(1);
    touch(engine::TouchPhase::Ended, kEmptyTable, 1);
    // 90 frames outlast the lock's 60, so the gear's end and the way out through the panel come
    // with the input on again.
    stepFrames(frames(1.5));
    touchWindow(engine::TouchPhase::Ended, kPanelGear);
    stepFrames(1);
    leaveThroughThePanel();
    EXPECT_EQ(replacements().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Touches, EatingInputLockTest,
                         ::testing::Values(LockCase{"a food", true},
                                           LockCase{"the table with no food", false}));

}  // namespace
