#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skeleton/Timeline.h"

namespace skeleton {

// A named set of timelines. Owns them.
class Animation {
public:
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration);

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] float duration() const { return m_duration; }
    [[nodiscard]] const std::vector<std::unique_ptr<Timeline>>& timelines() const { return m_timelines; }
    // Poses what the timelines key at time seconds into the animation.
    void apply(Skeleton& skeleton, float time, BeforeFirstKey before = BeforeFirstKey::Setup) const;
    void resetToSetup(Skeleton& skeleton) const;

private:
    std::string m_name;
    std::vector<std::unique_ptr<Timeline>> m_timelines;
    float m_duration;
};

}  // namespace skeleton
