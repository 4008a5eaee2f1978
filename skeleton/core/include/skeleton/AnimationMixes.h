#pragma once

#include <map>
#include <utility>

namespace skeleton {

class Animation;

// How many seconds a track crossfades from one animation to the next: the pair's time where one is set,
// else the default. 0, the default default, switches at once.
class AnimationMixes {
public:
    // Times below 0 (or not a number) count as 0.
    void setDefault(float seconds);
    void set(const Animation& from, const Animation& to, float seconds);
    [[nodiscard]] float between(const Animation& from, const Animation& to) const;

private:
    float m_default = 0;
    std::map<std::pair<const Animation*, const Animation*>, float> m_pairs;
};

}  // namespace skeleton
