#pragma once

#include <span>

#include "JsonFields.h"
#include "skeleton/IkConstraintData.h"
#include "skeleton/PathConstraintData.h"
#include "skeleton/TransformConstraintData.h"

namespace skeleton {

// Fields that a constraint and the frames of its timeline share. Throw MalformedSkeleton.
namespace constraint_fields {

// "mix", "softness" (scaled), "bendPositive", "compress", "stretch".
[[nodiscard]] IkPose ikPose(const json::Value& object, float scale);
// The mixes of transform and path constraints, as many as out holds in the order of TransformMix
// (a path has the first three). 4.x names them "mixRotate", "mixX", ...; 3.x "rotateMix",
// "translateMix", "scaleMix", "shearMix", one for both axes. An omitted y mix takes the x mix.
void mixes(const json::Value& object, std::span<float> out);
[[nodiscard]] TransformMix transformMix(const json::Value& object);
// A path's fixed position, and its length or fixed spacing, are in skeleton units (scaled); the others
// are fractions of its length.
[[nodiscard]] float positionScale(const PathConstraintData& path, float scale);
[[nodiscard]] float spacingScale(const PathConstraintData& path, float scale);

}  // namespace constraint_fields
}  // namespace skeleton
