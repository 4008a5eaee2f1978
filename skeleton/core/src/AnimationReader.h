#pragma once

#include <memory>
#include <string>
#include <vector>

#include "JsonFields.h"
#include "TimelineFields.h"
#include "skeleton/Animation.h"

namespace skeleton {

class LogSink;
class SkeletonData;

// Which format generation wrote the file, where its animation fields differ.
struct AnimationFormat {
    // 4.x: bezier handles in absolute time and value, one set a channel, and angles interpolated as keyed.
    // 3.x: handles as fractions of the segment, shared by the channels, and angles along the shorter way.
    bool absoluteCurves = false;
    float scale = 1;
};

// Builds animations for skeleton data whose bones, slots, constraints, skins and events are read. What it
// finds wrong goes to log, which may be null.
class AnimationReader {
public:
    AnimationReader(const SkeletonData& data, AnimationFormat format, LogSink* log)
        : m_data(data), m_format(format), m_fields(data, format.absoluteCurves), m_log(log) {}

    // Throws MalformedSkeleton.
    [[nodiscard]] std::unique_ptr<Animation> read(const std::string& name, const json::Value& value) const;

private:
    using Timelines = std::vector<std::unique_ptr<Timeline>>;

    void readBoneTimelines(const json::Value& bones, Timelines& out) const;
    void readSlotTimelines(const json::Value& slots, Timelines& out) const;
    [[nodiscard]] std::unique_ptr<Timeline> readDrawOrder(const json::Value& frames) const;
    [[nodiscard]] EventTimeline readEvents(const json::Value& frames) const;
    [[nodiscard]] std::vector<size_t> readDrawOrderFrame(const json::Value& offsets) const;

    const SkeletonData& m_data;
    AnimationFormat m_format;
    TimelineFields m_fields;
    LogSink* m_log;
};

}  // namespace skeleton
