#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "JsonFields.h"
#include "skeleton/Animation.h"
#include "skeleton/Keyframes.h"

namespace skeleton {

class SkeletonData;

// Which format generation wrote the file, where its animation fields differ.
struct AnimationFormat {
    // 4.x: bezier handles in absolute time and value, one set a channel, and angles interpolated as keyed.
    // 3.x: handles as fractions of the segment, shared by the channels, and angles along the shorter way.
    bool absoluteCurves = false;
    float scale = 1;
};

// Builds animations for skeleton data whose bones, slots, constraints and skins are read. Events are
// skipped, but their keys still count towards the length.
class AnimationReader {
public:
    AnimationReader(const SkeletonData& data, AnimationFormat format) : m_data(data), m_format(format) {}

    // Throws MalformedSkeleton.
    [[nodiscard]] std::unique_ptr<Animation> read(const std::string& name, const json::Value& value) const;

private:
    // They read their keyframes the same way.
    friend class AttachmentTimelineReader;
    friend class ConstraintTimelineReader;
    using Timelines = std::vector<std::unique_ptr<Timeline>>;
    // Writes one value a channel from a frame.
    using ValueReader = std::function<void(const json::Value& frame, std::span<float> out)>;

    void readBoneTimelines(const json::Value& bones, Timelines& out) const;
    void readSlotTimelines(const json::Value& slots, Timelines& out) const;
    [[nodiscard]] std::unique_ptr<Timeline> readDrawOrder(const json::Value& frames) const;
    [[nodiscard]] std::vector<size_t> readDrawOrderFrame(const json::Value& offsets) const;
    struct KeyframeOptions {
        size_t channels = 1;
        float valueScale = 1;  // applies to keyed values and absolute bezier handles
        bool shorterAngles = false;
        // The curves' values are fractions of the way to the next frame, as deform keys write them.
        bool fractionCurves = false;
    };

    [[nodiscard]] Keyframes readKeyframes(const json::Value& frames, const KeyframeOptions& options,
                                          const ValueReader& read) const;
    void readCurve(const json::Value& frame, size_t index, const KeyframeOptions& options,
                   Keyframes& keyframes) const;
    [[nodiscard]] size_t boneIndex(const std::string& name) const;
    [[nodiscard]] size_t slotIndex(const std::string& name) const;

    const SkeletonData& m_data;
    AnimationFormat m_format;
};

}  // namespace skeleton
