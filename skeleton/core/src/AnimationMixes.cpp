#include "skeleton/AnimationMixes.h"

namespace skeleton {

namespace {

float validSeconds(float seconds) {
    return seconds > 0 ? seconds : 0;
}

}  // namespace

void AnimationMixes::setDefault(float seconds) {
    m_default = validSeconds(seconds);
}

void AnimationMixes::set(const Animation& from, const Animation& to, float seconds) {
    m_pairs[{&from, &to}] = validSeconds(seconds);
}

float AnimationMixes::between(const Animation& from, const Animation& to) const {
    const auto found = m_pairs.find({&from, &to});
    return found == m_pairs.end() ? m_default : found->second;
}

}  // namespace skeleton
