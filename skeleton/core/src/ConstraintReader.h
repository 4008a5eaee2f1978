#pragma once

#include <string>
#include <vector>

#include "JsonFields.h"
#include "skeleton/IkConstraintData.h"
#include "skeleton/PathConstraintData.h"
#include "skeleton/TransformConstraintData.h"

namespace skeleton {

class SkeletonData;

// Reads the "ik", "transform" and "path" sections of a skeleton file (3.6 to 4.1) whose bones and
// slots are read. Throws MalformedSkeleton.
class ConstraintReader {
public:
    // scale multiplies lengths and positions.
    ConstraintReader(const SkeletonData& data, float scale) : m_data(data), m_scale(scale) {}

    [[nodiscard]] std::vector<IkConstraintData> readIk(const json::Value& section) const;
    [[nodiscard]] std::vector<TransformConstraintData> readTransform(const json::Value& section) const;
    [[nodiscard]] std::vector<PathConstraintData> readPath(const json::Value& section) const;

private:
    void readCommon(const json::Value& value, ConstraintData& out) const;
    [[nodiscard]] size_t bone(const std::string& name) const;

    const SkeletonData& m_data;
    float m_scale;
};

}  // namespace skeleton
