#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

// A layer with two pointing hands for young players: one blinks over a spot to tap or slides along a
// drag, the other presses. Every hint first stops what its hand was doing, so a new hint replaces the
// old one; the two hands are independent. Positions are points in the layer's space, times seconds.
class HintAnimation : public engine::Layer {
public:
    // Public so that engine::createAutoreleased can make it; use create().
    HintAnimation() = default;
    static HintAnimation* create();
    bool init() override;

    // Blinks the pointing hand at position (1.5 s a cycle) until hidden.
    void BlinkHint(engine::Vec2 position);
    // The same, the hand shown after delay at scale (sx, sy), which it keeps for every later hint.
    void BlinkHint(engine::Vec2 position, float delay);
    // After delay, repeats slides of moveTime seconds from the start to the end point, each followed by a
    // 0.2 s pause back at the start; both points shifted 50 sx to the right for the fingertip.
    void OneWayHintAnimation(float delay, float startX, float startY, float endX, float endY, int repeats,
                             int moveTime);
    // After delay, repeats slides to the end point and back, moveTime seconds each way.
    void TwoWayHintAnimation(float delay, float startX, float startY, float endX, float endY, int repeats,
                             int moveTime);
    // Parks the pointing hand, transparent.
    void HideHint();

    // After delay, shows the pressing hand at position at 0.8 sbar and pulses it to 0.3 sbar and back.
    void RoundHint(engine::Vec2 position, float delay);
    // Parks the pressing hand, transparent.
    void HideRoundHint();

    // Attention helpers for any node (given as a callback target would be; anything else is ignored):
    // pulse forever, squash once, or stop and rest at (sx, sy).
    void setScalingEffect(engine::Ref* node);
    void ToolPut(engine::Ref* node);
    void StopScalingEffect(engine::Ref* node);

private:
    void showAt(engine::Sprite& hand, engine::Vec2 position) const;
    static void blink(engine::Sprite& hand);
    static void pulse(engine::Sprite& hand);
    static void park(engine::Sprite& hand);

    engine::Sprite* m_pointingHand = nullptr;  // a child of the layer
    engine::Sprite* m_pressingHand = nullptr;  // a child of the layer
    const int m_handRotation = 0;              // degrees given to a hand whenever a hint starts
};
