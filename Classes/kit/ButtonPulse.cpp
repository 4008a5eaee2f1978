#include "kit/ButtonPulse.h"

#include "core/Layout.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

namespace {

// To factor times the rest scale and back, each way in seconds.
engine::Sequence* thereAndBack(float seconds, float factor) {
    const float rest = Layout::sbar();
    return engine::Sequence::create(
        {engine::ScaleTo::create(seconds, rest * factor), engine::ScaleTo::create(seconds, rest)});
}

}  // namespace

engine::Action* ButtonPulse::forever(float halfTime) {
    return engine::RepeatForever::create(thereAndBack(halfTime, 0.9f));
}

engine::Action* ButtonPulse::swellTwiceEvery(float wait) {
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::Repeat::create(thereAndBack(0.2f, 1.1f), 2)}));
}

engine::Action* ButtonPulse::press() {
    return engine::EaseBackOut::create(thereAndBack(0.5f, 0.9f));
}
