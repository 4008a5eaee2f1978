#include "levels/refreshments/FoodServing.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/Layout.h"
#include "engine/Engine.h"
#include "engine/actions/Place.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/NodeDrag.h"
#include "levels/refreshments/EatingCharacter.h"
#include "levels/refreshments/EatingExpressions.h"
#include "levels/refreshments/EatingFeedback.h"
#include "levels/refreshments/FoodRequests.h"
#include "menus/SettingPanel.h"

namespace {

using Kinds = std::initializer_list<int>;
// Candy has to come last: canPick refuses it when a cupcake or sandwich is held, and that includes
// one picked earlier in the same touch.
const Kinds kPickOrder{FoodKind::kCake, FoodKind::kChocolate, FoodKind::kSandwich, FoodKind::kCupcake,
                       FoodKind::kCandy};
const Kinds kDragOrder{FoodKind::kCake, FoodKind::kChocolate, FoodKind::kCupcake, FoodKind::kSandwich,
                       FoodKind::kCandy};

// Higher than every z order in the FoodKind table, where the largest is 6.
constexpr int kHeldZOrder = 10;
constexpr float kDropSquareSide = 15;
constexpr float kFlyHomeDuration = 0.25f;

// Both children of one node, which keeps its children in draw order.
bool isDrawnAbove(const engine::Node& node, const engine::Node& other) {
    const std::vector<engine::Node*>& drawn = node.parent()->children();
    return std::find(drawn.begin(), drawn.end(), &node) > std::find(drawn.begin(), drawn.end(), &other);
}

// What a serving sets off besides the eating: Eat is the character's own eating reaction.
enum class Reaction { Burst, Eat, Cheer, LogSandwich };
using Reactions = std::vector<Reaction>;
constexpr Reaction B = Reaction::Burst;
constexpr Reaction E = Reaction::Eat;
constexpr Reaction C = Reaction::Cheer;

// By kind - 1, then character - 1.
const std::array<std::array<Reactions, 5>, FoodKind::kCount> kServingTable{{
    {{{B, E, C}, {B, E}, {E}, {B, E, C}, {B, E}}},
    {{{B, E}, {B, E, C}, {B, E, C}, {B, E}, {B, E}}},
    {{{B, E, C}, {B, E}, {B, E, C}, {B, E}, {B, E}}},
    {{{B, E}, {B, E, C}, {B, E, Reaction::LogSandwich}, {B, E, C}, {E, B}}},
    {{{E, B, C}, {E, B, C}, {E, B, E}, {B, E}, {E, B}}},
}};

}  // namespace

FoodServing::FoodServing(const LevelServices& level, const Foods& foods, FoodRequests& requests,
                         EatingExpressions& expressions, EatingFeedback& feedback)
    : level(level), requests(requests), expressions(expressions), feedback(feedback) {
    for (int kind = 1; kind <= FoodKind::kCount; ++kind)
        this->*itemsOf(kind) = foods.at(static_cast<size_t>(kind - 1));
}

engine::Sprite* FoodServing::item(int kind, int index) const {
    return (this->*itemsOf(kind)).at(static_cast<size_t>(index - 1));
}

engine::Rect FoodServing::dropSquare(int character) {
    return {Layout::point(EatingCharacter::numbered(character).mouthPoint),
            {kDropSquareSide, kDropSquareSide}};
}

// --- picking ---

// The food taken is the one the child sees under the finger: of those there, the one drawn last.
void FoodServing::touchBegan(engine::Vec2 point) {
    std::optional<Held> topmost;
    for (const int kind : kPickOrder)
        for (int index = 1; index <= FoodKind::kItems; ++index)
            if (canPick(kind, index, point) &&
                (!topmost || isDrawnAbove(*item(kind, index), *item(topmost->kind, topmost->index))))
                topmost = Held{kind, index};
    if (topmost)
        pick(topmost->kind, topmost->index);
}

// A food in flight cannot be picked, nor a candy under a held cupcake or sandwich.
bool FoodServing::canPick(int kind, int index, engine::Vec2 point) const {
    const engine::Sprite* food = item(kind, index);
    if (!GameKit::isHit(food, point) || food->numberOfRunningActions() > 0)
        return false;
    return kind != FoodKind::kCandy || (selectedCupcake == 0 && selectedSandwich == 0);
}

void FoodServing::pick(int kind, int index) {
    level.panel().HideSettingPanel();
    level.kit().playEffect("Tap button.mp3");
    this->*selectionOf(kind) = index;
    expressions.TouchBegan_Expression();
    if (requests.isGuiding()) {
        requests.endHintMode();
        return;
    }
    if (kind != requests.requestedKind()) {
        expressions.Ignore_Expression();
        level.layer().scheduleOnce([this] { feedback.wrong_appriciation(); }, 0.7f, "wrong_appriciation");
    }
}

// --- dragging and serving ---

void FoodServing::touchMoved(engine::Vec2 point) {
    for (const int kind : kDragOrder) {
        const int32_t index = selection(kind);
        if (index == 0)
            continue;
        engine::Sprite* food = item(kind, index);
        NodeDrag(FoodKind::numbered(kind).lift * Layout::sy(), kHeldZOrder).follow(*food, point);
        // The asker is looked up on every move, not at the pick. A food held since before its
        // request opened can therefore still be served without being let go.
        const int character = requests.askerOf(kind);
        // The box is tested after follow has moved the food, so the test uses its place for this
        // touch point.
        if (character != 0 && food->boundingBox().intersectsRect(dropSquare(character)))
            serve(kind, index, character);
    }
}

void FoodServing::serve(int kind, int index, int character) {
    engine::Sprite* food = item(kind, index);
    const engine::Vec2 eatenAt = food->position();
    food->runAction(engine::Sequence::create(
        {engine::Place::create(Layout::point(EatingCharacter::numbered(character).mouthPoint)),
         engine::ScaleTo::create(0.8f, 0)}));
    requests.closeBubble(character);
    requests.openNextAfter(3.0f);
    react(kind, index, character, eatenAt);
    requests.recordServing(character, kind);
    this->*selectionOf(kind) = 0;
    level.panel().ShowSettingPanel();
    level.layer().scheduleOnce([this] { feedback.appriciation(); }, 2.0f, "appriciation");
    engine::Log& log = level.layer().engine().log();
    log.debug("done.....");
    log.debug("done.....%d", requests.servings());
    level.layer().scheduleOnce([this] { feedback.phase_complete(); }, 3.0f, "phase_complete");
}

void FoodServing::react(int kind, int index, int character, engine::Vec2 eatenAt) {
    for (const Reaction reaction :
         kServingTable.at(static_cast<size_t>(kind - 1)).at(static_cast<size_t>(character - 1))) {
        switch (reaction) {
            case Reaction::Burst:
                feedback.Eating_Particle()->setPosition(eatenAt);
                break;
            case Reaction::Eat:
                eat(character);
                break;
            case Reaction::Cheer:
                expressions.GirlHappy();
                break;
            case Reaction::LogSandwich:
                level.layer().engine().log().debug("tag_sandwich %d", index);
                break;
        }
    }
}

void FoodServing::eat(int character) {
    if (character == EatingCharacter::kGirl)
        expressions.Girl_Eating();
    else
        expressions.Char_Eating(character);
}

// --- letting go ---

// The held food goes home, also a refused one.
void FoodServing::touchEnded() {
    level.layer().engine().input().setDispatchEnabled(false);
    level.layer().scheduleOnce([this] { touchON(); }, 1.0f, "touchON");
    for (const int kind : kPickOrder) {
        const int32_t index = selection(kind);
        if (index == 0)
            continue;
        level.panel().ShowSettingPanel();
        flyHome(kind, index);
        this->*selectionOf(kind) = 0;
    }
}

void FoodServing::touchON() {
    level.layer().engine().input().setDispatchEnabled(true);
}

void FoodServing::flyHome(int kind, int index) {
    const FoodKind& food = FoodKind::numbered(kind);
    const size_t slot = static_cast<size_t>(index - 1);
    NodeDrag::flyHome(*item(kind, index), Layout::point(food.homes.at(slot)), kFlyHomeDuration,
                      food.homeZOrders.at(slot));
}

FoodServing::Items FoodServing::*FoodServing::itemsOf(int kind) {
    // Listed by kind number, which differs from the order in which the fields are declared.
    // selectionOf must keep the same order, or a pick would mark one kind and move another.
    static constexpr std::array<Items FoodServing::*, FoodKind::kCount> kItems{
        &FoodServing::cakes, &FoodServing::chocolates, &FoodServing::cupcakes, &FoodServing::sandwiches,
        &FoodServing::candies};
    return kItems.at(static_cast<size_t>(kind - 1));
}

int32_t FoodServing::*FoodServing::selectionOf(int kind) {
    static constexpr std::array<int32_t FoodServing::*, FoodKind::kCount> kSelections{
        &FoodServing::selectedCake, &FoodServing::selectedChocolate, &FoodServing::selectedCupcake,
        &FoodServing::selectedSandwich, &FoodServing::selectedCandy};
    return kSelections.at(static_cast<size_t>(kind - 1));
}
