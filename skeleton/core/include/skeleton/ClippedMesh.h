#pragma once

#include <cstdint>
#include <vector>

#include "skeleton/Vec2.h"

namespace skeleton {

// A vertex where it is drawn, with the point of its atlas page it shows (v down).
struct TexturedVertex {
    Vec2 position;
    Vec2 uv;
};

// Triangles over their vertices, three indices a triangle.
struct ClippedMesh {
    std::vector<TexturedVertex> vertices;
    std::vector<uint16_t> indices;
};

}  // namespace skeleton
