#pragma once

#include <vector>

#include "skeleton/Keyframes.h"
#include "skeleton/Timeline.h"

namespace skeleton {

// Keys one IK constraint: mix and softness (two channels) between frames, the bend direction, compress
// and stretch as each frame sets them.
class IkConstraintTimeline : public Timeline {
public:
    struct Switches {
        float time = 0;
        int bendDirection = 1;
        bool compress = false;
        bool stretch = false;
    };

    // One switches a frame of keyframes.
    IkConstraintTimeline(size_t constraint, Keyframes keyframes, std::vector<Switches> switches);

    void apply(Skeleton& skeleton, float time, const TimelineMix& mix) const override;
    void resetToSetup(Skeleton& skeleton) const override;
    void addProperties(std::vector<PropertyId>& out) const override;
    [[nodiscard]] float duration() const override { return m_keyframes.duration(); }

private:
    size_t m_constraint;
    Keyframes m_keyframes;
    std::vector<Switches> m_switches;
};

}  // namespace skeleton
