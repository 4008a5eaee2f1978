#include "skeleton/BezierPath.h"

#include <algorithm>
#include <cmath>

#include "Degrees.h"

namespace skeleton {

namespace {

// Steps a curve is measured in: the length of a quarter circle comes out within 0.01%.
constexpr size_t kSteps = 32;

Vec2 pointOn(const std::array<Vec2, 4>& c, float t) {
    const float r = 1 - t;
    return c[0] * (r * r * r) + c[1] * (3 * r * r * t) + c[2] * (3 * r * t * t) + c[3] * (t * t * t);
}

Vec2 slopeOn(const std::array<Vec2, 4>& c, float t) {
    const float r = 1 - t;
    return (c[1] - c[0]) * (3 * r * r) + (c[2] - c[1]) * (6 * r * t) + (c[3] - c[2]) * (3 * t * t);
}

}  // namespace

bool BezierPath::set(std::span<const Vec2> points, bool closed, std::span<const float> setupLengths) {
    m_points.assign(points.begin(), points.end());
    m_closed = closed;
    const size_t knots = points.size() / 3;
    m_curveCount = closed ? knots : (knots > 0 ? knots - 1 : 0);
    m_curveEnds.clear();
    m_stepEnds.clear();
    if (m_curveCount == 0)
        return false;
    if (setupLengths.size() >= m_curveCount) {
        m_curveEnds.assign(setupLengths.begin(), setupLengths.begin() + static_cast<long>(m_curveCount));
        return true;
    }
    float total = 0;
    for (size_t index = 0; index < m_curveCount; ++index) {
        const Curve c = curve(index);
        float within = 0;
        Vec2 previous = c[0];
        for (size_t step = 1; step <= kSteps; ++step) {
            const Vec2 next = pointOn(c, static_cast<float>(step) / kSteps);
            within += next.distance(previous);
            m_stepEnds.push_back(within);
            previous = next;
        }
        total += within;
        m_curveEnds.push_back(total);
    }
    return true;
}

// Curve i runs from knot i along its out-handle and the next knot's in-handle to that knot.
BezierPath::Curve BezierPath::curve(size_t index) const {
    const size_t n = m_points.size();
    const size_t first = 3 * index + 1;
    return {m_points[first % n], m_points[(first + 1) % n], m_points[(first + 2) % n],
            m_points[(first + 3) % n]};
}

float BezierPath::parameterAt(size_t curve, float distance) const {
    const float start = curve == 0 ? 0 : m_curveEnds[curve - 1];
    const float length = m_curveEnds[curve] - start;
    if (m_stepEnds.empty())
        return length > 0 ? std::clamp(distance / length, 0.0f, 1.0f) : 0;
    const auto steps = m_stepEnds.begin() + static_cast<long>(curve * kSteps);
    const size_t step = static_cast<size_t>(std::lower_bound(steps, steps + kSteps, distance) - steps);
    if (step >= kSteps)
        return 1;
    const float stepStart = step == 0 ? 0 : steps[static_cast<long>(step) - 1];
    const float stepLength = steps[static_cast<long>(step)] - stepStart;
    const float within = stepLength > 0 ? (distance - stepStart) / stepLength : 0;
    return (static_cast<float>(step) + within) / kSteps;
}

BezierPath::Sample BezierPath::sample(size_t curve, float t) const {
    const Curve c = this->curve(curve);
    Vec2 slope = slopeOn(c, t);
    // A handle on its knot leaves no slope there; the chord still says which way the curve goes.
    if (slope.length() < 1e-6f)
        slope = c[3] - c[0];
    return {pointOn(c, t), angleOf(slope)};
}

BezierPath::Sample BezierPath::at(float distance) const {
    if (m_curveCount == 0)
        return {};
    const float total = length();
    if (m_closed && total > 0) {
        distance = std::fmod(distance, total);
        if (distance < 0)
            distance += total;
    } else if (distance < 0 || distance > total) {
        const bool before = distance < 0;
        const Sample end = before ? sample(0, 0) : sample(m_curveCount - 1, 1);
        const float beyond = before ? distance : distance - total;
        return {end.position + rotated({beyond, 0}, end.tangent), end.tangent};
    }
    const size_t curve =
        std::min(static_cast<size_t>(std::lower_bound(m_curveEnds.begin(), m_curveEnds.end(), distance) -
                                     m_curveEnds.begin()),
                 m_curveCount - 1);
    const float start = curve == 0 ? 0 : m_curveEnds[curve - 1];
    return sample(curve, parameterAt(curve, distance - start));
}

}  // namespace skeleton
