#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Classes/levels/LevelTest.h"
#include "levels/refreshments/EatingCharacter.h"
#include "levels/refreshments/EatingExpressions.h"
#include "levels/refreshments/FoodKind.h"
#include "levels/refreshments/FoodRequests.h"
#include "levels/refreshments/FoodServing.h"
#include "levels/refreshments/View3_Eating_View.h"
#include "skeleton/SkeletonNode.h"

namespace refreshments_testing {

using ::frames;
using ::PlayedEffect;
using Files = std::vector<std::string>;

// The first request opens 4.0 s in.
constexpr uint64_t kFirstRequestFrame = 240;

// The refreshments, with the food on the table found by what the screen shows: a point that picks only
// one kind, a drag that brings a food to a mouth.
class EatingLevelTest : public LevelTest<View3_Eating_View> {
protected:
    // The first request asks character for kind; every later draw answers then.
    void startWithFirstRequest(int character, int kind, uint32_t then = 1) {
        // Five wishes of the closed bubbles and the first mood are drawn while building.
        std::vector<uint32_t> values{
            0, 0, 0, 0, 0, 0, static_cast<uint32_t>(character - 1), static_cast<uint32_t>(kind - 1)};
        values.resize(values.size() + 1000, then);
        startLevel(values);
    }
    // Opens the first request and ends the hint with a tap on a food of another kind.
    void startAfterHint(int character, int kind, uint32_t then = 1) {
        startWithFirstRequest(character, kind, then);
        stepToFrame(kFirstRequestFrame);
        tapFood(kind == FoodKind::kCake ? FoodKind::kChocolate : FoodKind::kCake);
        stepToFrame(frame() + frames(1.0));
    }
    // A tap on a food of kind that touches no other kind; gives where.
    engine::Vec2 tapFood(int kind) {
        const std::optional<engine::Vec2> point = pointOnlyOn(kind);
        EXPECT_TRUE(point.has_value());
        tap(point.value_or(engine::Vec2{}));
        return point.value_or(engine::Vec2{});
    }
    [[nodiscard]] FoodRequests& requests() const { return m_view->requests(); }
    [[nodiscard]] FoodServing& serving() const { return m_view->serving(); }
    [[nodiscard]] skeleton::SkeletonNode* character(int number) const {
        return number == EatingCharacter::kGirl ? m_view->expressions().girlNode()
                                                : m_view->expressions().pet(number);
    }
    [[nodiscard]] std::string animationOf(int number) const {
        return character(number)->currentAnimationNames().at(1);
    }

    // On the table and still: what a touch can pick.
    [[nodiscard]] bool isOnTable(int kind, int index) const {
        const engine::Sprite* food = serving().item(kind, index);
        return food->scale() > 0 && food->numberOfRunningActions() == 0;
    }
    // A point on a food of kind on the table where no food of another kind lies, and, where there is one,
    // no other food at all; none when there is none.
    [[nodiscard]] std::optional<engine::Vec2> pointOnlyOn(int kind) const {
        for (const bool alone : {true, false})
            for (int index = 1; index <= FoodKind::kItems; ++index)
                if (isOnTable(kind, index))
                    if (const std::optional<engine::Vec2> point = pointOn(kind, index, alone))
                        return point;
        return std::nullopt;
    }
    [[nodiscard]] std::optional<engine::Vec2> pointOn(int kind, int index, bool alone) const {
        const engine::Rect box = serving().item(kind, index)->boundingBox();
        for (float dy = 0.1f; dy < 1; dy += 0.1f)
            for (float dx = 0.1f; dx < 1; dx += 0.1f) {
                const engine::Vec2 point{box.minX() + dx * box.size.width, box.minY() + dy * box.size.height};
                if (!coveredByOther(kind, index, point, alone))
                    return point;
            }
        return std::nullopt;
    }
    // By an item of another kind, or with sameKindToo by any other item.
    [[nodiscard]] bool coveredByOther(int kind, int index, engine::Vec2 point, bool sameKindToo) const {
        for (int other = 1; other <= FoodKind::kCount; ++other)
            for (int otherIndex = 1; otherIndex <= FoodKind::kItems; ++otherIndex) {
                const bool self = other == kind && otherIndex == index;
                const bool counts = other != kind || (sameKindToo && !self);
                const engine::Sprite* food = serving().item(other, otherIndex);
                if (counts && food->scale() > 0 && food->boundingBox().containsPoint(point))
                    return true;
            }
        return false;
    }
    // Where the finger brings a held food of kind so that it lies over character's mouth.
    [[nodiscard]] static engine::Vec2 fingerOverMouth(int kind, int character) {
        const engine::Rect square = FoodServing::dropSquare(character);
        return {square.midX(), square.midY() - FoodKind::numbered(kind).lift};
    }
    // Picks a food of kind on the table, brings it in ten moves to where it lies over character's mouth
    // and lets go there; gives the frame of the move that served it, 0 when none did.
    uint64_t bringTo(int kind, int character) {
        const std::optional<engine::Vec2> from = pointOnlyOn(kind);
        EXPECT_TRUE(from.has_value()) << "no food of kind " << kind << " to pick";
        if (!from)
            return 0;
        const engine::Vec2 to = fingerOverMouth(kind, character);
        const int servedBefore = requests().servings();
        uint64_t servedIn = 0;
        touch(engine::TouchPhase::Began, *from);
        stepFrames(1);
        for (int step = 1; step <= 10; ++step) {
            touch(engine::TouchPhase::Moved, *from + (to - *from) * (static_cast<float>(step) / 10));
            stepFrames(1);
            if (servedIn == 0 && requests().servings() > servedBefore)
                servedIn = frame();
        }
        touch(engine::TouchPhase::Ended, to);
        stepFrames(1);
        return servedIn;
    }
    // Serves the open request of character; gives the frame of the serving.
    uint64_t serveRequest(int character) { return bringTo(requests().wantedKind(character), character); }
    // The open request's character; 0 when no bubble asks.
    [[nodiscard]] int askingCharacter() const {
        for (int number = 1; number <= EatingCharacter::kCount; ++number)
            if (requests().wantedKind(number) != 0)
                return number;
        return 0;
    }
    [[nodiscard]] size_t countOf(const std::string& file, uint64_t fromFrame, uint64_t toFrame) const {
        size_t count = 0;
        for (const PlayedEffect& effect : effectsFrom(fromFrame))
            count += effect.frame <= toFrame && effect.file == file;
        return count;
    }
    [[nodiscard]] size_t eatingBursts() const {
        size_t count = 0;
        for (engine::Node* child : m_view->children())
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child))
                count += burst->file() == "EatingParticle.plist";
        return count;
    }
};

}  // namespace refreshments_testing
