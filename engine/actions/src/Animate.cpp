#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation)
        return false;
    m_animation = animation;
    setDuration(animation->duration());
    return true;
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    m_shownStep.reset();
    if (!m_sprite)
        return;
    m_originalImage = m_sprite->image();
    m_originalFile = m_sprite->file();
}

void Animate::update(float progress) {
    if (!m_sprite || m_animation->frameCount() == 0 || m_animation->loops() == 0)
        return;
    const size_t step = frameStepAt(progress);
    if (m_shownStep == step)
        return;
    m_shownStep = step;
    m_animation->showFrame(step % m_animation->frameCount(), *m_sprite);
}

size_t Animate::frameStepAt(float progress) const {
    const size_t last = m_animation->frameCount() * m_animation->loops() - 1;
    if (m_duration <= 0)
        return last;
    const double time = static_cast<double>(progress) * m_duration + timeTolerance;
    return std::min(last, static_cast<size_t>(time / m_animation->delayPerFrame()));
}

void Animate::stop() {
    if (m_sprite && m_animation->restoreOriginalFrame()) {
        if (m_originalImage)
            m_sprite->setImage(m_originalImage.get());
        else
            m_sprite->setImage(m_originalFile);
    }
    m_sprite = nullptr;
    m_originalImage.reset();
    IntervalAction::stop();
}

Animate* Animate::clone() const {
    return create(m_animation.get());
}

}  // namespace engine
