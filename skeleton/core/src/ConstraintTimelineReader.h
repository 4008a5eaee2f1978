#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "JsonFields.h"
#include "skeleton/Timeline.h"

namespace skeleton {

class SkeletonData;
class TimelineFields;

// Builds an animation's constraint timelines, its "ik", "transform" and "path" parts (3.6 to 4.1), for
// skeleton data whose constraints are read. Reads keyframes as every timeline does.
class ConstraintTimelineReader {
public:
    using Timelines = std::vector<std::unique_ptr<Timeline>>;

    // scale multiplies softness, fixed positions and length or fixed spacings.
    ConstraintTimelineReader(const SkeletonData& data, const TimelineFields& fields, float scale)
        : m_data(data), m_fields(fields), m_scale(scale) {}

    [[nodiscard]] static bool reads(std::string_view part);
    // Throws MalformedSkeleton.
    void read(std::string_view part, const json::Value& value, Timelines& out) const;

private:
    void readIk(const json::Value& constraints, Timelines& out) const;
    void readTransform(const json::Value& constraints, Timelines& out) const;
    void readPath(const json::Value& constraints, Timelines& out) const;

    const SkeletonData& m_data;
    const TimelineFields& m_fields;
    float m_scale;
};

}  // namespace skeleton
