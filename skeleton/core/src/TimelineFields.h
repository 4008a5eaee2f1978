#pragma once

#include <functional>
#include <span>
#include <string>

#include "JsonFields.h"
#include "skeleton/Keyframes.h"

namespace skeleton {

class SkeletonData;

// What every timeline of an animation reads alike: the bone or slot it keys, and its keyframes with their
// curves. Looks at skeleton data whose bones and slots are read.
class TimelineFields {
public:
    // Writes one value a channel from a frame.
    using ValueReader = std::function<void(const json::Value& frame, std::span<float> out)>;
    struct KeyframeOptions {
        size_t channels = 1;
        float valueScale = 1;  // applies to keyed values and absolute bezier handles
        bool shorterAngles = false;
        // The curves' values are fractions of the way to the next frame, as deform keys write them.
        bool fractionCurves = false;
    };

    // absoluteCurves: 4.x bezier handles, in absolute time and value, one set a channel; else 3.x handles,
    // fractions of the segment shared by the channels.
    TimelineFields(const SkeletonData& data, bool absoluteCurves)
        : m_data(data), m_absoluteCurves(absoluteCurves) {}

    // Throw MalformedSkeleton.
    [[nodiscard]] Keyframes readKeyframes(const json::Value& frames, const KeyframeOptions& options,
                                          const ValueReader& read) const;
    [[nodiscard]] size_t boneIndex(const std::string& name) const;
    [[nodiscard]] size_t slotIndex(const std::string& name) const;

private:
    void readCurve(const json::Value& frame, size_t index, const KeyframeOptions& options,
                   Keyframes& keyframes) const;

    const SkeletonData& m_data;
    bool m_absoluteCurves;
};

}  // namespace skeleton
