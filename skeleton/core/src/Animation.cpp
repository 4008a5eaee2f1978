#include "skeleton/Animation.h"

namespace skeleton {

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration)
    : m_name(std::move(name)), m_timelines(std::move(timelines)), m_duration(duration) {}

void Animation::apply(Skeleton& skeleton, float time, BeforeFirstKey before) const {
    for (const std::unique_ptr<Timeline>& timeline : m_timelines)
        timeline->apply(skeleton, time, before);
}

void Animation::resetToSetup(Skeleton& skeleton) const {
    for (const std::unique_ptr<Timeline>& timeline : m_timelines)
        timeline->resetToSetup(skeleton);
}

}  // namespace skeleton
