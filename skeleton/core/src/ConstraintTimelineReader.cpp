#include "ConstraintTimelineReader.h"

#include "ConstraintFields.h"
#include "TimelineFields.h"
#include "skeleton/IkConstraintTimeline.h"
#include "skeleton/PathConstraintTimeline.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/TransformConstraintTimeline.h"

namespace skeleton {

namespace {

std::string memberName(const json::Value& name) {
    return {name.GetString(), name.GetStringLength()};
}

template <typename Constraints>
size_t indexOf(const Constraints& constraints, const std::string& name) {
    for (size_t index = 0; index < constraints.size(); ++index)
        if (constraints[index].name == name)
            return index;
    throw MalformedSkeleton("animation of a missing constraint");
}

void readMixes(const json::Value& frame, std::span<float> values) {
    constraint_fields::mixes(frame, values);
}

}  // namespace

bool ConstraintTimelineReader::reads(std::string_view part) {
    return part == "ik" || part == "transform" || part == "path";
}

void ConstraintTimelineReader::read(std::string_view part, const json::Value& value, Timelines& out) const {
    if (part == "ik") {
        readIk(value, out);
    } else if (part == "transform") {
        readTransform(value, out);
    } else if (part == "path") {
        readPath(value, out);
    }
}

void ConstraintTimelineReader::readIk(const json::Value& constraints, Timelines& out) const {
    for (const auto& timeline : json::requireObject(constraints).GetObject()) {
        const size_t index = indexOf(m_data.ikConstraints(), memberName(timeline.name));
        std::vector<IkConstraintTimeline::Switches> switches;
        // Called once a frame, in order.
        const TimelineFields::ValueReader readValues = [&](const json::Value& frame,
                                                           std::span<float> values) {
            const IkPose pose = constraint_fields::ikPose(frame, 1);
            values[0] = pose.mix;
            values[1] = pose.softness;
            switches.push_back(
                {json::number(frame, "time", 0), pose.bendDirection, pose.compress, pose.stretch});
        };
        Keyframes keyframes = m_fields.readKeyframes(timeline.value, {2, 1, false}, readValues);
        keyframes.scaleChannel(1, m_scale);
        out.push_back(
            std::make_unique<IkConstraintTimeline>(index, std::move(keyframes), std::move(switches)));
    }
}

void ConstraintTimelineReader::readTransform(const json::Value& constraints, Timelines& out) const {
    for (const auto& timeline : json::requireObject(constraints).GetObject()) {
        const size_t index = indexOf(m_data.transformConstraints(), memberName(timeline.name));
        out.push_back(std::make_unique<TransformConstraintTimeline>(
            index, m_fields.readKeyframes(timeline.value, {6, 1, false}, readMixes)));
    }
}

// Each constraint has up to three: "position" and "spacing" ("value" in 4.x) and "mix".
void ConstraintTimelineReader::readPath(const json::Value& constraints, Timelines& out) const {
    for (const auto& constraint : json::requireObject(constraints).GetObject()) {
        const size_t index = indexOf(m_data.pathConstraints(), memberName(constraint.name));
        const PathConstraintData& data = m_data.pathConstraints()[index];
        for (const auto& timeline : json::requireObject(constraint.value).GetObject()) {
            const std::string name = memberName(timeline.name);
            if (name == "mix") {
                out.push_back(std::make_unique<PathConstraintTimeline>(
                    index,
                    std::vector<PathProperty>{PathProperty::MixRotate, PathProperty::MixX,
                                              PathProperty::MixY},
                    m_fields.readKeyframes(timeline.value, {3, 1, false}, readMixes)));
                continue;
            }
            const bool position = name == "position";
            if (!position && name != "spacing")
                continue;
            const float scale = position ? constraint_fields::positionScale(data, m_scale)
                                         : constraint_fields::spacingScale(data, m_scale);
            const TimelineFields::ValueReader readValues = [&](const json::Value& frame,
                                                               std::span<float> values) {
                values[0] = json::number(frame, "value", json::number(frame, name.c_str(), 0)) * scale;
            };
            out.push_back(std::make_unique<PathConstraintTimeline>(
                index, std::vector<PathProperty>{position ? PathProperty::Position : PathProperty::Spacing},
                m_fields.readKeyframes(timeline.value, {1, scale, false}, readValues)));
        }
    }
}

}  // namespace skeleton
