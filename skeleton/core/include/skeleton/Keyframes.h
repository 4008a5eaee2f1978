#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace skeleton {

// The control points of one value's bezier segment, in absolute time and value.
struct BezierHandles {
    float time1 = 0;
    float value1 = 0;
    float time2 = 0;
    float value2 = 0;
};

// Keyed values over time: frames in increasing time, each with the same number of channels, and the
// curve of each segment from a frame to the next (linear unless set).
class Keyframes {
public:
    explicit Keyframes(size_t channels) : m_channels(channels) {}

    void reserve(size_t frames);
    void addFrame(float time, std::span<const float> values);
    void setStepped(size_t frame);
    void setBezier(size_t frame, size_t channel, const BezierHandles& handles);
    // Multiplies one channel's values and bezier handle values.
    void scaleChannel(size_t channel, float factor);

    [[nodiscard]] size_t channelCount() const { return m_channels; }
    [[nodiscard]] size_t frameCount() const { return m_times.size(); }
    [[nodiscard]] float time(size_t frame) const { return m_times[frame]; }
    [[nodiscard]] float value(size_t frame, size_t channel) const {
        return m_values[frame * m_channels + channel];
    }
    void setValue(size_t frame, size_t channel, float value) {
        m_values[frame * m_channels + channel] = value;
    }
    // The last frame's time.
    [[nodiscard]] float duration() const { return m_times.empty() ? 0 : m_times.back(); }
    // Writes one value a channel; false (and nothing written) before the first frame.
    bool valuesAt(float time, std::span<float> out) const;
    // The last frame at or before time; none before the first.
    [[nodiscard]] std::optional<size_t> frameAt(float time) const;

private:
    enum class Curve : uint8_t { Linear, Stepped, Bezier };

    [[nodiscard]] float segmentValue(size_t frame, size_t channel, float time) const;

    size_t m_channels;
    std::vector<float> m_times;
    std::vector<float> m_values;
    std::vector<Curve> m_curves;
    std::vector<BezierHandles> m_handles;  // one a frame and channel
};

}  // namespace skeleton
