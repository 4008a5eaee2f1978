/*
 * Plays the hints as action sequences on two hand sprites that init makes once and later hints
 * reuse. A hint stops its own hand's actions, places the hand and runs a new sequence, so nothing
 * queues up and the latest call wins. Between hints a hand is transparent and far off the screen,
 * which is why a hint has to restore opacity as well as position. The helpers for other nodes
 * touch neither hand: they first stop the node and reset its scale, then start from that known
 * state.
 */
#include "kit/HintAnimation.h"

#include <algorithm>

#include "core/Layout.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kHandImage = "OldHand.png";
// Where a new hand stays until its first hint, well outside the screen; a hidden one goes to
// kParkingSpot instead.
const engine::Vec2 kWaitingSpot{1000000, 1000000};
const engine::Vec2 kParkingSpot{10000, 100000};
constexpr int kPressingHandZOrder = 100000;
constexpr float kDragShift = 50;  // design points from the hand's centre to its fingertip

// Multiplies in double and rounds once at the end, so a factor such as 1.1 is not cut to float
// first.
float times(double factor, float value) {
    return static_cast<float>(factor * value);
}

// The layer owns the hand through addChild. Opacity 0 keeps it unseen until a hint fades it in.
engine::Sprite* newHand(engine::Node& layer, float scale) {
    engine::Sprite* hand = engine::Sprite::create(kHandImage);
    hand->setScale(scale);
    hand->setPosition(kWaitingSpot);
    layer.addChild(hand);
    hand->setOpacity(0);
    return hand;
}

// A negative count becomes 0 before the cast; as unsigned, -1 would turn into billions of passes.
engine::Repeat* passesOf(engine::IntervalAction* slide, int repeats) {
    return engine::Repeat::create(slide, static_cast<unsigned>(std::max(0, repeats)));
}

// Stops the node's actions and rests it at (sx, sy); null for what is not a node.
engine::Node* restedAtScreenScale(engine::Ref* object) {
    // The cast also gives null for a null pointer, so callers need no check of their own.
    auto* node = dynamic_cast<engine::Node*>(object);
    if (!node)
        return nullptr;
    // Stops all the node's actions, moves and fades included, not only a pulse. Without it a
    // second call would leave two scale actions fighting over the node.
    node->stopAllActions();
    node->setScaleX(Layout::sx());
    node->setScaleY(Layout::sy());
    return node;
}

}  // namespace

HintAnimation* HintAnimation::create() {
    return engine::createAutoreleased<HintAnimation>();
}

bool HintAnimation::init() {
    if (!Layer::init())
        return false;
    m_pointingHand = newHand(*this, 0.5f * Layout::sbar());
    m_pressingHand = newHand(*this, Layout::sbar());
    return true;
}

void HintAnimation::BlinkHint(engine::Vec2 position) {
    m_pointingHand->stopAllActions();
    showAt(*m_pointingHand, position);
    blink(*m_pointingHand);
}

// The wait is hidden by scale 0, not by opacity, because the blink runs beside it and counts from
// the call. With a delay of 1 s the hand appears as its first hold ends and the fade-out begins.
void HintAnimation::BlinkHint(engine::Vec2 position, float delay) {
    m_pointingHand->setScale(0);
    m_pointingHand->stopAllActions();
    m_pointingHand->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::ScaleTo::create(0, Layout::sx(), Layout::sy())}));
    showAt(*m_pointingHand, position);
    blink(*m_pointingHand);
}

void HintAnimation::OneWayHintAnimation(float delay, float startX, float startY, float endX, float endY,
                                        int repeats, int moveTime) {
    // With sx at 1.5 the shift is 75, so a drag from x = 200 starts the hand at 275.
    const float shift = kDragShift * Layout::sx();
    const engine::Vec2 start{startX + shift, startY};
    m_pointingHand->stopAllActions();
    m_pointingHand->setRotation(static_cast<float>(m_handRotation));
    m_pointingHand->setPosition(start);
    // Hide comes before Place so that the jump back to the start is not seen. With moveTime 2 and
    // 3 repeats a pass takes 2.2 s and the whole run 6.6 s after the delay; the hand then stays
    // visible at the start until another call changes it.
    engine::Sequence* slide = engine::Sequence::create(
        {engine::MoveTo::create(static_cast<float>(moveTime), {endX + shift, endY}), engine::Hide::create(),
         engine::Place::create(start), engine::DelayTime::create(0.2f), engine::Show::create()});
    // Show is needed because an earlier slide may have been stopped between its Hide and its Show.
    // The zero-second FadeIn brings a parked hand from opacity 0 to full at once.
    m_pointingHand->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), engine::Show::create(),
                                  engine::FadeIn::create(0), passesOf(slide, repeats)}));
}

void HintAnimation::TwoWayHintAnimation(float delay, float startX, float startY, float endX, float endY,
                                        int repeats, int moveTime) {
    const auto seconds = static_cast<float>(moveTime);
    m_pointingHand->stopAllActions();
    showAt(*m_pointingHand, {startX, startY});
    // The way back ends at the start point, so passes join without a jump and nothing has to be
    // hidden. With moveTime 1 and 2 repeats the slides last 4 s.
    engine::Sequence* slide = engine::Sequence::create(
        {engine::MoveTo::create(seconds, {endX, endY}), engine::MoveTo::create(seconds, {startX, startY})});
    m_pointingHand->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::FadeIn::create(0), passesOf(slide, repeats)}));
}

void HintAnimation::HideHint() {
    park(*m_pointingHand);
}

// Scale 0 hides the hand during the wait, whatever its opacity. The callback may hold the hand by
// reference because the sequence runs on that same hand.
void HintAnimation::RoundHint(engine::Vec2 position, float delay) {
    engine::Sprite& hand = *m_pressingHand;
    hand.setScale(0);
    hand.stopAllActions();
    hand.setLocalZOrder(kPressingHandZOrder);
    // The pulse starts from the shown scale: started together with the wait, it would read scale 0.
    hand.runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), engine::FadeTo::create(0.01f, 255),
                                  engine::ScaleTo::create(0, times(0.8, Layout::sbar())),
                                  engine::CallFunc::create([&hand] { pulse(hand); })}));
    showAt(hand, position);
}

void HintAnimation::HideRoundHint() {
    park(*m_pressingHand);
}

void HintAnimation::setScalingEffect(engine::Ref* node) {
    engine::Node* target = restedAtScreenScale(node);
    if (!target)
        return;
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    // The targets are absolute, so the pulse does not drift: with sx at 0.8 the x scale moves
    // between 0.8 and 0.88, in a cycle of 0.6 s.
    target->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, times(1.1, sx), times(1.1, sy)),
                                  engine::ScaleTo::create(0.3f, sx, sy)})));
}

void HintAnimation::ToolPut(engine::Ref* node) {
    engine::Node* target = restedAtScreenScale(node);
    if (!target)
        return;
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    // Wide and flat, then narrow and tall, then back to rest, 0.3 s in all.
    target->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, times(1.1, sx), times(0.9, sy)),
                                                engine::ScaleTo::create(0.1f, times(0.9, sx), times(1.1, sy)),
                                                engine::ScaleTo::create(0.1f, sx, sy)}));
}

void HintAnimation::StopScalingEffect(engine::Ref* node) {
    restedAtScreenScale(node);
}

// Visibility is set here because a one-way slide cut short can leave the hand hidden.
void HintAnimation::showAt(engine::Sprite& hand, engine::Vec2 position) const {
    hand.setRotation(static_cast<float>(m_handRotation));
    hand.setVisible(true);
    hand.setPosition(position);
}

void HintAnimation::blink(engine::Sprite& hand) {
    hand.runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(0.5f), engine::DelayTime::create(0.5f),
                                  engine::FadeOut::create(0.3f), engine::DelayTime::create(0.2f)})));
}

void HintAnimation::pulse(engine::Sprite& hand) {
    const float sbar = Layout::sbar();
    hand.runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, times(0.3, sbar)), engine::DelayTime::create(0.01f),
         engine::ScaleTo::create(0.5f, times(0.8, sbar)), engine::DelayTime::create(0.01f)})));
}

// The actions must stop first, or a running slide or fade would bring the hand back. Scale and
// z-order stay as they were.
void HintAnimation::park(engine::Sprite& hand) {
    hand.stopAllActions();
    hand.setPosition(kParkingSpot);
    hand.setOpacity(0);
}
