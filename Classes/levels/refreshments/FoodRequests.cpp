#include "levels/refreshments/FoodRequests.h"

#include <algorithm>
#include <vector>

#include "core/Layout.h"
#include "engine/Engine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kBubbleSound = "thinking bubble.mp3";
// Every request's picture starts on the first one, as the game always drew it.
constexpr const char* kFirstPicture = "view3_popup1.png";

}  // namespace

FoodRequests::FoodRequests(const LevelServices& level, const Sprites& bubbles, const Sprites& bubbleFoods,
                           engine::Sprite* hintHand)
    : level(level), bubbles(bubbles), bubbleFoods(bubbleFoods), hintHand(hintHand) {}

void FoodRequests::Randomly_Popup_Generated() {
    if (servedCount >= kLevelServings)
        return;
    const auto hungry = [this](int character) { return !isFull(character); };
    std::vector<int> drawn;
    const int character = drawNumber(
        [&hungry, &drawn](int number) {
            drawn.push_back(number);
            return hungry(number);
        },
        hungry);
    Popup_Regenerated(character);
    // Every draw writes its line once the request is open, the last draw first: a redraw is a call
    // within the call that drew a full character.
    for (auto number = drawn.rbegin(); number != drawn.rend(); ++number)
        level.layer().engine().log().debug("Popup%d_Regenerated", *number);
}

void FoodRequests::openNextAfter(float delay) {
    level.layer().scheduleOnce([this] { Randomly_Popup_Generated(); }, delay, "Randomly_Popup_Generated");
}

void FoodRequests::Popup_Regenerated(int character) {
    if (servedCount >= kLevelServings)
        return;
    if (isFull(character)) {
        bubble(character)->setVisible(false);
        return;
    }
    bubble(character)->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, Layout::sbar())));
    const int kind = drawKind(character);
    currentRequest = kind;
    if (isHintMode)
        guideHint(character, kind);
    showPicture(character, kind);
}

int FoodRequests::drawNumber(const std::function<bool(int)>& tryDrawn,
                             const std::function<bool(int)>& fits) const {
    for (int refused = 0; refused < kMostRefusedDraws; ++refused) {
        const int drawn = static_cast<int>(level.kit().nextRandom() % 5) + 1;
        if (tryDrawn(drawn))
            return drawn;
    }
    int first = 1;
    while (first < 5 && !fits(first))
        ++first;
    tryDrawn(first);
    return first;
}

// Each draw asks with its sound; an eaten kind's sound is cut before the next draw.
int FoodRequests::drawKind(int character) {
    const auto notEaten = [this, character](int kind) { return !hasEaten(character, kind); };
    return drawNumber(
        [this, character, &notEaten](int kind) {
            askFor(character, kind);
            if (notEaten(kind))
                return true;
            level.kit().stopEffect(static_cast<int>(bubbleSoundId));
            return false;
        },
        notEaten);
}

void FoodRequests::askFor(int character, int kind) {
    wantedFood.fill(0);
    wantedFood.at(index(character)) = kind;
    level.layer().engine().log().debug(" popup%d_random_generated => %d", character, kind);
    bubbleSoundId = static_cast<uint32_t>(level.kit().playEffect(kBubbleSound));
}

void FoodRequests::showPicture(int character, int kind) {
    // Two frames of 0.001 s, the wanted kind's picture last.
    engine::Animation* frames =
        engine::Animation::create({kFirstPicture, FoodKind::numbered(kind).bubblePicture});
    frames->setDelayPerFrame(0.001f);
    bubblePicture(character)->runAction(engine::Animate::create(frames));
}

void FoodRequests::guideHint(int character, int kind) {
    const engine::Vec2 from = FoodKind::numbered(kind).hintPoint;
    const engine::Vec2 to = EatingCharacter::numbered(character).mouthHintPoint;
    const engine::Vec2 start = Layout::point(from.x, from.y);
    hintHand->setPosition(start);
    // The hand is shrunk to 0 before it jumps back, so only the way from food to mouth is seen.
    // One round takes about 1.012 s and repeats until endHintMode.
    hintHand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.01f, 0.6f * Layout::sx(), 0.6f * Layout::sy()),
         engine::MoveTo::create(1.0f, Layout::point(to.x, to.y)), engine::ScaleTo::create(0.001f, 0),
         engine::MoveTo::create(0.001f, start)})));
}

void FoodRequests::closeBubble(int character) {
    bubble(character)->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(0.5f, 0)));
}

void FoodRequests::recordServing(int character, int kind) {
    // With the wish gone, askerOf no longer finds this character and the same bubble cannot be
    // served twice. currentRequest stays, so until the next request a pick of this kind is still
    // not refused.
    wantedFood.at(index(character)) = 0;
    (this->*eatenTable(kind)).at(index(character)) = 1;
    ++servedCount;
}

void FoodRequests::endHintMode() {
    isHintMode = false;
    // The endless hint sequence has to stop first, or its next round would scale the hand up again
    // and move it back.
    hintHand->stopAllActions();
    hintHand->setScale(0);
    hintHand->setPosition(100000, 100000);
}

int FoodRequests::askerOf(int kind) const {
    // Wishes {0, 0, 4, 0, 0} give 3 for kind 4. Kind must be 1 to 5, since 0 stands for no wish
    // and would match a character that asks for nothing.
    const auto asker = std::find(wantedFood.begin(), wantedFood.end(), kind);
    return asker == wantedFood.end() ? 0 : static_cast<int>(asker - wantedFood.begin()) + 1;
}

bool FoodRequests::hasEaten(int character, int kind) const {
    return (this->*eatenTable(kind)).at(index(character)) == 1;
}

bool FoodRequests::isFull(int character) const {
    for (int kind = 1; kind <= FoodKind::kCount; ++kind)
        if (!hasEaten(character, kind))
            return false;
    return true;
}

FoodRequests::PerCharacter FoodRequests::*FoodRequests::eatenTable(int kind) {
    // The entries must stand in the order of the kind numbers in FoodKind, since kind - 1 picks
    // the table.
    static constexpr std::array<PerCharacter FoodRequests::*, FoodKind::kCount> kTables{
        &FoodRequests::cakeEaten, &FoodRequests::chocolateEaten, &FoodRequests::cupcakeEaten,
        &FoodRequests::sandwichEaten, &FoodRequests::candyEaten};
    return kTables.at(index(kind));
}
