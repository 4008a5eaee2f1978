#pragma once

#include <array>

#include "engine/core/Vec2.h"
#include "kit/GameLayer.h"
#include "levels/dressup/CharacterRig.h"

namespace engine {
class Label;
class Layer;
class Scene;
class Sprite;
}  // namespace engine

// Level 4 opens here: the four pets on their chairs in the outfits chosen earlier in this run. A tap on a
// pet stores it in Selected_Char, bursts particles on it and opens the dress-up half a second later; the
// back button and the back key return to the level selection. Every node is a child of the layer (the
// rigs' through their containers), which owns it; the fields only look at them.
class Charecter_Selection : public GameLayer {
public:
    static constexpr int kCharacters = 4;

    // A new scene holding one Charecter_Selection.
    static engine::Scene* scene();
    // Null when the layer cannot be built.
    static Charecter_Selection* create();
    bool init() override;

    // Timer callbacks.
    void StartingSound();
    void lvlredirect();
    // Any key leaves for the level selection.
    void onKeyReleased(engine::Key key) override;

    // character 1 to 4.
    [[nodiscard]] const CharacterRig& rig(int character) const { return rigs.at(slot(character)); }
    [[nodiscard]] engine::Layer* container(int character) const { return containers.at(slot(character)); }
    [[nodiscard]] engine::Vec2 selectionPoint(int character) const {
        return selectionPoints.at(slot(character));
    }
    [[nodiscard]] engine::Sprite* chair(int index) const { return chairs.at(slot(index)); }
    [[nodiscard]] engine::Sprite* backSprite() const { return backButton; }
    [[nodiscard]] engine::Label* title() const { return titleLabel; }

private:
    static size_t slot(int number) { return static_cast<size_t>(number - 1); }
    void addTitle();
    void addChairsAndMarkers();
    void addRigs();
    void startExpressionTimers();
    bool touchBegan(engine::Vec2 point) override;
    // The pet whose square holds point, the lower number where squares overlap; 0 for none.
    [[nodiscard]] int characterAt(engine::Vec2 point) const;
    void chooseCharacter(int character);
    void leaveForLevelSelection();

    engine::Sprite* background = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Label* titleLabel = nullptr;
    std::array<engine::Sprite*, kCharacters> chairs{};
    // Invisible; each marks the middle of a pet's selection square.
    std::array<engine::Sprite*, kCharacters> markers{};
    std::array<engine::Layer*, kCharacters> containers{};
    std::array<CharacterRig, kCharacters> rigs{};
    std::array<engine::Vec2, kCharacters> selectionPoints{};
};
