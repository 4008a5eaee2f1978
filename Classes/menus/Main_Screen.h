#pragma once

#include <array>

#include "kit/GameLayer.h"

namespace engine {
class Sprite;
}

// The game's home: music, title, the party table with the girl and four pets, the play button and the two
// sound switches. Every visit resets the dress-up choices. Play opens the level selection.
class Main_Screen : public GameLayer {
public:
    static engine::Scene* scene();
    static Main_Screen* create();
    bool init() override;
    void onKeyReleased(engine::Key key) override;

    // Timer callbacks.
    void ButtonEffect();
    void RandomExp(float dt);
    void titleSoundon();
    void show_popup();
    void OpenPhase();

    [[nodiscard]] engine::Sprite* playButton() const { return m_playButton; }
    [[nodiscard]] engine::Sprite* musicButton() const { return m_musicButton; }
    [[nodiscard]] engine::Sprite* effectsButton() const { return m_effectsButton; }
    [[nodiscard]] engine::Sprite* title() const { return m_title; }

private:
    // The five skeletons, in the order of the expression table.
    enum Character { Pet4, DressedPet4, DressedPet2, Pet1, Girl, CharacterCount };

    static void resetDressUp();
    void buildButtons();
    void buildParty();
    void buildDressedPets();
    bool touchBegan(engine::Vec2 point) override;
    void switchEffects();
    void play(engine::Vec2 point);
    void switchMusic();
    void bounceTitle(engine::Vec2 point);
    void jumpTitle();

    engine::Sprite* m_background = nullptr;  // children of the layer, all of them
    engine::Sprite* m_playButton = nullptr;
    engine::Sprite* m_musicButton = nullptr;
    engine::Sprite* m_effectsButton = nullptr;
    engine::Sprite* m_title = nullptr;
    engine::Sprite* m_playHitBox = nullptr;
    engine::Sprite* m_musicHitBox = nullptr;
    std::array<skeleton::SkeletonNode*, CharacterCount> m_characters{};
    bool m_titleBusy = false;
};
