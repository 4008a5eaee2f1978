#include "ConstraintReader.h"

#include <array>
#include <utility>

#include "ConstraintFields.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

namespace {

template <typename Mode>
Mode mode(const json::Value& value, const char* key,
          std::initializer_list<std::pair<const char*, Mode>> modes) {
    const std::string name = json::string(value, key, modes.begin()->first);
    for (const auto& [known, mode] : modes)
        if (name == known)
            return mode;
    throw MalformedSkeleton(std::string("unknown ") + key);
}

}  // namespace

size_t ConstraintReader::bone(const std::string& name) const {
    const int index = m_data.findBone(name);
    if (index < 0)
        throw MalformedSkeleton("constraint bone not found");
    return static_cast<size_t>(index);
}

void ConstraintReader::readCommon(const json::Value& value, ConstraintData& out) const {
    out.name = json::string(value, "name", "");
    out.order = json::integer(value, "order", 0);
    const json::Value* bones = json::member(value, "bones");
    if (!bones)
        throw MalformedSkeleton("constraint without bones");
    for (const json::Value& name : json::requireArray(*bones).GetArray()) {
        if (!name.IsString())
            throw MalformedSkeleton("constraint bone not a name");
        out.bones.push_back(bone({name.GetString(), name.GetStringLength()}));
    }
    if (out.bones.empty())
        throw MalformedSkeleton("constraint without bones");
}

std::vector<IkConstraintData> ConstraintReader::readIk(const json::Value& section) const {
    std::vector<IkConstraintData> constraints;
    for (const json::Value& value : json::requireArray(section).GetArray()) {
        IkConstraintData ik;
        readCommon(value, ik);
        if (ik.bones.size() > 2)
            throw MalformedSkeleton("IK constraint of more than two bones");
        if (ik.bones.size() == 2 && m_data.bones()[ik.bones[1]].parent != static_cast<int>(ik.bones[0]))
            throw MalformedSkeleton("IK constraint of two bones that are not parent and child");
        ik.target = bone(json::string(value, "target", ""));
        ik.setup = constraint_fields::ikPose(value, m_scale);
        ik.uniform = json::boolean(value, "uniform", false);
        constraints.push_back(std::move(ik));
    }
    return constraints;
}

std::vector<TransformConstraintData> ConstraintReader::readTransform(const json::Value& section) const {
    std::vector<TransformConstraintData> constraints;
    for (const json::Value& value : json::requireArray(section).GetArray()) {
        TransformConstraintData transform;
        readCommon(value, transform);
        transform.target = bone(json::string(value, "target", ""));
        transform.mix = constraint_fields::transformMix(value);
        transform.offsets = {json::number(value, "rotation", 0),    json::number(value, "x", 0) * m_scale,
                             json::number(value, "y", 0) * m_scale, json::number(value, "scaleX", 0),
                             json::number(value, "scaleY", 0),      json::number(value, "shearY", 0)};
        transform.local = json::boolean(value, "local", false);
        transform.relative = json::boolean(value, "relative", false);
        constraints.push_back(std::move(transform));
    }
    return constraints;
}

std::vector<PathConstraintData> ConstraintReader::readPath(const json::Value& section) const {
    using Position = PathPositionMode;
    using Spacing = PathSpacingMode;
    using Rotate = PathRotateMode;
    std::vector<PathConstraintData> constraints;
    for (const json::Value& value : json::requireArray(section).GetArray()) {
        PathConstraintData path;
        readCommon(value, path);
        const int slot = m_data.findSlot(json::string(value, "target", ""));
        if (slot < 0)
            throw MalformedSkeleton("path constraint slot not found");
        path.slot = static_cast<size_t>(slot);
        path.positionMode = mode<Position>(value, "positionMode",
                                           {{"percent", Position::Percent}, {"fixed", Position::Fixed}});
        path.spacingMode = mode<Spacing>(value, "spacingMode",
                                         {{"length", Spacing::Length},
                                          {"fixed", Spacing::Fixed},
                                          {"percent", Spacing::Percent},
                                          {"proportional", Spacing::Proportional}});
        path.rotateMode = mode<Rotate>(
            value, "rotateMode",
            {{"tangent", Rotate::Tangent}, {"chain", Rotate::Chain}, {"chainScale", Rotate::ChainScale}});
        path.offsetRotation = json::number(value, "rotation", 0);
        path.setup.position =
            json::number(value, "position", 0) * constraint_fields::positionScale(path, m_scale);
        path.setup.spacing =
            json::number(value, "spacing", 0) * constraint_fields::spacingScale(path, m_scale);
        std::array<float, 3> mixes{};
        constraint_fields::mixes(value, mixes);
        path.setup.mixRotate = mixes[0];
        path.setup.mixX = mixes[1];
        path.setup.mixY = mixes[2];
        constraints.push_back(std::move(path));
    }
    return constraints;
}

}  // namespace skeleton
