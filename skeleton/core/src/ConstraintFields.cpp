#include "ConstraintFields.h"

#include <array>

namespace skeleton::constraint_fields {

namespace {

struct MixKey {
    const char* name;
    const char* older;
    int sameAs;  // the mix an omitted one takes, or -1 for 1
};

constexpr std::array<MixKey, 6> kMixKeys = {{
    {"mixRotate", "rotateMix", -1},
    {"mixX", "translateMix", -1},
    {"mixY", "translateMix", 1},
    {"mixScaleX", "scaleMix", -1},
    {"mixScaleY", "scaleMix", 3},
    {"mixShearY", "shearMix", -1},
}};

}  // namespace

IkPose ikPose(const json::Value& object, float scale) {
    IkPose pose;
    pose.mix = json::number(object, "mix", 1);
    pose.softness = json::number(object, "softness", 0) * scale;
    pose.bendDirection = json::boolean(object, "bendPositive", true) ? 1 : -1;
    pose.compress = json::boolean(object, "compress", false);
    pose.stretch = json::boolean(object, "stretch", false);
    return pose;
}

void mixes(const json::Value& object, std::span<float> out) {
    for (size_t index = 0; index < out.size() && index < kMixKeys.size(); ++index) {
        const MixKey& key = kMixKeys[index];
        const float omitted = key.sameAs < 0 ? 1 : out[static_cast<size_t>(key.sameAs)];
        out[index] = json::number(object, key.name, json::number(object, key.older, omitted));
    }
}

TransformMix transformMix(const json::Value& object) {
    std::array<float, 6> values{};
    mixes(object, values);
    return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

float positionScale(const PathConstraintData& path, float scale) {
    return path.positionMode == PathPositionMode::Fixed ? scale : 1;
}

float spacingScale(const PathConstraintData& path, float scale) {
    const bool inUnits =
        path.spacingMode == PathSpacingMode::Length || path.spacingMode == PathSpacingMode::Fixed;
    return inUnits ? scale : 1;
}

}  // namespace skeleton::constraint_fields
