#include "kit/SoundAction.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

SoundAction* SoundAction::create(const std::string& file, float duration, int loop) {
    return engine::createAutoreleased<SoundAction>(file, duration, loop);
}

bool SoundAction::init(const std::string& file, float duration, int loop) {
    setDuration(duration);
    m_fileName = file;
    m_loop = loop;
    return true;
}

SoundAction* SoundAction::clone() const {
    // Built afresh, so the copy's effect id stays 0 until the copy itself starts.
    return create(getFileName(), duration(), getIDD());
}

SoundAction* SoundAction::reverse() const {
    return clone();
}

void SoundAction::startWithTarget(engine::Node* target) {
    IntervalAction::startWithTarget(target);
    const int id = target->engine().audio().playEffect(m_fileName, m_loop != 0, 1.0f, 0.0f, 1.0f);
    m_effectId = static_cast<uint32_t>(id);
}

void SoundAction::stop() {
    engine::Audio& audio = m_target->engine().audio();
    IntervalAction::stop();
    audio.stopEffect(static_cast<int>(m_effectId));
}
