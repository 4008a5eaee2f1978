#include "skeleton/Animation.h"

#include <algorithm>

namespace skeleton {

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration,
                     EventTimeline events)
    : m_name(std::move(name)),
      m_timelines(std::move(timelines)),
      m_duration(duration),
      m_events(std::move(events)) {
    for (const std::unique_ptr<Timeline>& timeline : m_timelines) {
        m_propertyStarts.push_back(m_properties.size());
        timeline->addProperties(m_properties);
    }
    m_propertyStarts.push_back(m_properties.size());
    m_sortedProperties = m_properties;
    std::sort(m_sortedProperties.begin(), m_sortedProperties.end());
}

void Animation::apply(Skeleton& skeleton, float time, const TimelineMix& mix) const {
    for (const std::unique_ptr<Timeline>& timeline : m_timelines)
        timeline->apply(skeleton, time, mix);
}

void Animation::resetToSetup(Skeleton& skeleton) const {
    for (const std::unique_ptr<Timeline>& timeline : m_timelines)
        timeline->resetToSetup(skeleton);
}

std::span<const PropertyId> Animation::properties(size_t timeline) const {
    return std::span<const PropertyId>(m_properties)
        .subspan(m_propertyStarts[timeline], m_propertyStarts[timeline + 1] - m_propertyStarts[timeline]);
}

bool Animation::keysAny(std::span<const PropertyId> properties) const {
    return std::any_of(properties.begin(), properties.end(), [this](const PropertyId& property) {
        return std::binary_search(m_sortedProperties.begin(), m_sortedProperties.end(), property);
    });
}

}  // namespace skeleton
