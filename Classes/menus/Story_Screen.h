#pragma once

#include "core/ScopedGlobal.h"
#include "kit/GameLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace skeleton {
class SkeletonNode;
}
class HintAnimation;

// Level 1 opens here: the girl says she wants to invite the pets, a speech bubble tells the story, and a
// pulsing next button under a blinking hand leads to the invitation card. Every node below is a child of
// the layer, which owns it; the fields only look at them. storyHInt points at this screen's hint hand
// while the screen lives.
class Story_Screen : public GameLayer {
public:
    // A new scene holding one Story_Screen.
    static engine::Scene* scene();
    // Null when the layer cannot be built.
    static Story_Screen* create();
    bool init() override;

    // Timer callbacks.
    void firstvocal();
    void PopupShow();
    void ManageTouch();
    void CharRandomEXP();
    void OpenPhase();
    // Any key leaves for the level selection.
    void onKeyReleased(engine::Key key) override;

    [[nodiscard]] engine::Sprite* nextButton() const { return m_nextButton; }
    [[nodiscard]] engine::Sprite* speechBubble() const { return m_bubble; }
    [[nodiscard]] engine::Label* storyLabel() const { return m_storyLabel; }
    [[nodiscard]] skeleton::SkeletonNode* girl() const { return m_girl; }
    [[nodiscard]] bool isReady() const { return m_ready; }

private:
    void addStoryLabel();
    bool touchBegan(engine::Vec2 point) override;
    void goOn();

    engine::Sprite* m_background = nullptr;
    skeleton::SkeletonNode* m_girl = nullptr;
    engine::Sprite* m_bubble = nullptr;
    engine::Label* m_storyLabel = nullptr;
    engine::Sprite* m_nextButton = nullptr;
    ScopedGlobal<HintAnimation> m_hint;  // a child, kept in storyHInt
    bool m_ready = false;                // taps on next are accepted
};
