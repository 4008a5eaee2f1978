/*
 * Ties one sound effect to the life of an interval action: starting keeps the id that playback
 * returns, and stopping uses that id to cut the same effect.
 */
#include "kit/SoundAction.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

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
    const int id = engine::Engine::current().audio().playEffect(m_fileName, m_loop != 0, 1.0f, 0.0f, 1.0f);
    m_effectId = static_cast<uint32_t>(id);
}

void SoundAction::stop() {
    IntervalAction::stop();
    engine::Engine::current().audio().stopEffect(static_cast<int>(m_effectId));
}
