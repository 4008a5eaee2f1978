/*
 * Does the swap through a second sequence run on the target, a wait and then a one-frame
 * animation, and not in updates of its own.
 */
#include "kit/ImageChange.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"

namespace {
constexpr float kFrameDelay = 0.1f;
}  // namespace

ImageChange* ImageChange::create(const std::string& file, float duration) {
    return engine::createAutoreleased<ImageChange>(file, duration);
}

ImageChange* ImageChange::create(const std::string& file) {
    return engine::createAutoreleased<ImageChange>(file);
}

bool ImageChange::init(const std::string& file, float duration) {
    setDuration(duration);
    return init(file);
}

// Leaves the duration alone, so the one-argument create keeps the constructor's 0.
bool ImageChange::init(const std::string& file) {
    m_fileName = file;
    return true;
}

ImageChange* ImageChange::clone() const {
    return create(getFileName(), duration());
}

void ImageChange::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    engine::Animation* swap = engine::Animation::create({m_fileName}, kFrameDelay);
    // An animation that restores the original frame would put the old image back as soon as its
    // single 0.1 s frame ended.
    swap->setRestoreOriginalFrame(false);
    target->runAction(
        engine::Sequence::create({engine::DelayTime::create(m_duration), engine::Animate::create(swap)}));
}
