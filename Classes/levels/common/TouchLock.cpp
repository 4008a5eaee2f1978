#include "levels/common/TouchLock.h"

#include <utility>

#include "engine/scene/Node.h"

TouchLock::TouchLock(engine::Node& layer, std::string key, std::function<void()> release)
    : m_layer(layer), m_key(std::move(key)), m_release(std::move(release)) {}

void TouchLock::unlockAfter(float seconds) {
    m_layer.scheduleOnce(m_release, seconds, m_key);
}

void TouchLock::lockFor(float seconds) {
    lock();
    unlockAfter(seconds);
}

bool TouchLock::isUnlockPending() const {
    return m_layer.isScheduled(m_key);
}
