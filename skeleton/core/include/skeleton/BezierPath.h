#pragma once

#include <array>
#include <span>
#include <vector>

#include "skeleton/Vec2.h"

namespace skeleton {

// A chain of cubic bezier curves in skeleton space, walked by distance along it. Reused from frame to
// frame, so that measuring allocates nothing once it has grown.
class BezierPath {
public:
    struct Sample {
        Vec2 position;
        float tangent = 0;  // degrees
    };

    // points run in-handle, knot, out-handle for each knot. setupLengths (from the start to the end of
    // each curve) place distances evenly in each curve's parameter; without them the path is measured.
    // False, and nothing to walk, when the points make no curve.
    bool set(std::span<const Vec2> points, bool closed, std::span<const float> setupLengths);
    [[nodiscard]] float length() const { return m_curveEnds.empty() ? 0 : m_curveEnds.back(); }
    // The point at distance along the path (the origin when set made no curve): round again on a closed one,
    // and on an open one along the straight lines that carry on from its ends.
    [[nodiscard]] Sample at(float distance) const;

private:
    using Curve = std::array<Vec2, 4>;

    [[nodiscard]] Curve curve(size_t index) const;
    // The curve parameter at a distance from the curve's start.
    [[nodiscard]] float parameterAt(size_t curve, float distance) const;
    [[nodiscard]] Sample sample(size_t curve, float t) const;

    std::vector<Vec2> m_points;
    bool m_closed = false;
    size_t m_curveCount = 0;
    std::vector<float> m_curveEnds;  // the length from the start to the end of each curve
    std::vector<float> m_stepEnds;   // measured: from each curve's start to the end of each of its steps
};

}  // namespace skeleton
