/*
 * Builds each effect as a list of scale steps computed from the layout factors at the time of the
 * call, and passes the list to one helper that chains it into a single sequence on the node.
 */
#include "kit/MyEffect.h"

#include <initializer_list>

#include "core/Layout.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"

namespace {

float times(double factor, float value) {
    return static_cast<float>(factor * value);
}

// A null sprite is ignored, so the effects can be called without a check.
void run(engine::Node* sprite, std::initializer_list<engine::Action*> steps) {
    if (sprite)
        sprite->runAction(engine::Sequence::create(steps));
}

}  // namespace

// With sbar at 1 the scale goes (1.2, 1), (1, 1.2), the same pair again, then (1, 1); a stepTime
// of 0.1 makes 0.5 s.
void MyEffect::SimpleJelly(engine::Node* sprite, float stepTime, float /*unused*/) {
    const float rest = Layout::sbar();
    const float stretched = times(1.2, rest);
    run(sprite,
        {engine::ScaleTo::create(stepTime, stretched, rest),
         engine::ScaleTo::create(stepTime, rest, stretched),
         engine::ScaleTo::create(stepTime, stretched, rest),
         engine::ScaleTo::create(stepTime, rest, stretched), engine::ScaleTo::create(stepTime, rest, rest)});
}

void MyEffect::ShakingJelly(engine::Node* sprite, float stepTime, float /*unused*/) {
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    const float wideX = times(1.2, sx);
    const float tallY = times(1.2, sy);
    run(sprite, {engine::ScaleTo::create(stepTime, wideX, tallY),
                 engine::ScaleTo::create(stepTime, sx, tallY), engine::ScaleTo::create(stepTime, wideX, sy),
                 engine::ScaleTo::create(stepTime, sx, tallY), engine::ScaleTo::create(stepTime, sx, sy)});
}

// The time of the second step is passed first: backTime belongs to the spring back, squashTime to
// the flattening to 0.4 sy that precedes it.
void MyEffect::SmartJelly(engine::Node* sprite, float backTime, float squashTime) {
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    run(sprite, {engine::ScaleTo::create(squashTime, sx, times(0.4, sy)),
                 engine::EaseBackOut::create(engine::ScaleTo::create(backTime, sx, sy))});
}

// The hop has no offset, so the sprite lands where it took off, still at scale (0.85 sx, sy); the
// last step then shrinks it. With stepTime 0.1 and delay 0.5 the effect ends after 0.9 s.
void MyEffect::BouncingJelly(engine::Node* sprite, float stepTime, float delay) {
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    run(sprite,
        {engine::DelayTime::create(delay), engine::ScaleTo::create(stepTime, times(1.2, sx), times(0.9, sy)),
         engine::ScaleTo::create(stepTime, times(0.85, sx), sy),
         engine::JumpBy::create(stepTime, {0, 0}, 25 * sy, 1),
         engine::ScaleTo::create(stepTime, times(0.8, sx), times(0.8, sy))});
}
