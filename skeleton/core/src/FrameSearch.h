#pragma once

#include <algorithm>
#include <optional>

namespace skeleton {

// The last frame whose time is at or before time; none before the first frame.
template <typename Frames, typename TimeOf>
std::optional<size_t> frameAt(const Frames& frames, float time, TimeOf timeOf) {
    const auto after = std::upper_bound(frames.begin(), frames.end(), time,
                                        [&](float t, const auto& frame) { return t < timeOf(frame); });
    if (after == frames.begin())
        return std::nullopt;
    return static_cast<size_t>(after - frames.begin()) - 1;
}

}  // namespace skeleton
