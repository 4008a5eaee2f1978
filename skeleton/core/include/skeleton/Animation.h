#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "skeleton/EventTimeline.h"
#include "skeleton/Timeline.h"

namespace skeleton {

// A named set of timelines and the events it fires. Owns them.
class Animation {
public:
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration,
              EventTimeline events = {});

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] float duration() const { return m_duration; }
    [[nodiscard]] const std::vector<std::unique_ptr<Timeline>>& timelines() const { return m_timelines; }
    [[nodiscard]] const EventTimeline& events() const { return m_events; }
    // Poses what the timelines key at time seconds into the animation.
    void apply(Skeleton& skeleton, float time, const TimelineMix& mix = {}) const;
    void resetToSetup(Skeleton& skeleton) const;
    // What the timeline of that index keys.
    [[nodiscard]] std::span<const PropertyId> properties(size_t timeline) const;
    // Whether any timeline keys one of properties.
    [[nodiscard]] bool keysAny(std::span<const PropertyId> properties) const;

private:
    std::string m_name;
    std::vector<std::unique_ptr<Timeline>> m_timelines;
    float m_duration;
    EventTimeline m_events;
    std::vector<PropertyId> m_properties;  // each timeline's, one after the other
    std::vector<size_t> m_propertyStarts;  // where each timeline's begin, and one past the last
    std::vector<PropertyId> m_sortedProperties;
};

}  // namespace skeleton
