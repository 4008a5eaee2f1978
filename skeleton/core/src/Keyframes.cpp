#include "skeleton/Keyframes.h"

#include <algorithm>
#include <cmath>

#include "FrameSearch.h"

namespace skeleton {

namespace {

float cubic(float p0, float p1, float p2, float p3, float s) {
    const float r = 1 - s;
    return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
}

float cubicSlope(float p0, float p1, float p2, float p3, float s) {
    const float r = 1 - s;
    return 3 * r * r * (p1 - p0) + 6 * r * s * (p2 - p1) + 3 * s * s * (p3 - p2);
}

// The curve parameter at which the bezier's time is time; its time is monotonic once the handles are
// kept inside the segment. Newton's steps from the linear guess, halving as a fallback.
float parameterAt(float time0, float time1, float time2, float time3, float time) {
    const float tolerance = (time3 - time0) * 1e-6f;
    float s = (time - time0) / (time3 - time0);
    for (int step = 0; step < 8; ++step) {
        const float error = cubic(time0, time1, time2, time3, s) - time;
        if (std::abs(error) <= tolerance)
            return s;
        const float slope = cubicSlope(time0, time1, time2, time3, s);
        if (slope <= 0)
            break;
        s = std::clamp(s - error / slope, 0.0f, 1.0f);
    }
    float low = 0;
    float high = 1;
    for (int step = 0; step < 32; ++step) {
        const float middle = (low + high) / 2;
        if (cubic(time0, time1, time2, time3, middle) < time) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2;
}

}  // namespace

void Keyframes::reserve(size_t frames) {
    m_times.reserve(frames);
    m_values.reserve(frames * m_channels);
    m_curves.reserve(frames);
    m_handles.reserve(frames * m_channels);
}

void Keyframes::addFrame(float time, std::span<const float> values) {
    m_times.push_back(time);
    m_values.insert(m_values.end(), values.begin(), values.end());
    m_values.resize(m_times.size() * m_channels);
    m_curves.push_back(Curve::Linear);
    m_handles.resize(m_times.size() * m_channels);
}

void Keyframes::setStepped(size_t frame) {
    m_curves[frame] = Curve::Stepped;
}

void Keyframes::setBezier(size_t frame, size_t channel, const BezierHandles& handles) {
    m_curves[frame] = Curve::Bezier;
    m_handles[frame * m_channels + channel] = handles;
}

void Keyframes::scaleChannel(size_t channel, float factor) {
    for (size_t frame = 0; frame < m_times.size(); ++frame) {
        m_values[frame * m_channels + channel] *= factor;
        BezierHandles& handles = m_handles[frame * m_channels + channel];
        handles.value1 *= factor;
        handles.value2 *= factor;
    }
}

std::optional<size_t> Keyframes::frameAt(float time) const {
    return skeleton::frameAt(m_times, time, [](float t) { return t; });
}

bool Keyframes::valuesAt(float time, std::span<float> out) const {
    const std::optional<size_t> frame = frameAt(time);
    if (!frame)
        return false;
    for (size_t channel = 0; channel < m_channels && channel < out.size(); ++channel)
        out[channel] = segmentValue(*frame, channel, time);
    return true;
}

float Keyframes::segmentValue(size_t frame, size_t channel, float time) const {
    const float value0 = value(frame, channel);
    if (frame + 1 == m_times.size() || m_curves[frame] == Curve::Stepped)
        return value0;
    const float time0 = m_times[frame];
    const float time3 = m_times[frame + 1];
    const float value3 = value(frame + 1, channel);
    if (time3 <= time0)
        return value3;
    if (m_curves[frame] == Curve::Linear)
        return value0 + (value3 - value0) * (time - time0) / (time3 - time0);
    const BezierHandles& h = m_handles[frame * m_channels + channel];
    const float time1 = std::clamp(h.time1, time0, time3);
    const float time2 = std::clamp(h.time2, time0, time3);
    const float s = parameterAt(time0, time1, time2, time3, time);
    return cubic(value0, h.value1, h.value2, value3, s);
}

}  // namespace skeleton
