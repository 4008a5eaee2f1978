#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace skeleton {

class Animation;

// How one timeline of an entry poses while its track crossfades (see AnimationState).
struct TimelineMode {
    // No lower track, nor an entry it crossfades from, keys its properties: it mixes with the setup pose.
    bool first = false;
    // Crossfading out, the entry that replaced it keys them too: it poses at full weight beneath that one.
    bool held = false;
    // Attachment or draw-order keys, which crossfading out apply only below their threshold.
    enum class Switch : uint8_t { None, Attachment, DrawOrder } switches = Switch::None;
};

// An animation playing, or waiting, on a track. The animation belongs to the skeleton data.
struct TrackEntry {
    // Within it of the frame clock, an entry due at t starts on the frame that reaches t.
    static constexpr double kTolerance = 1e-6;

    const Animation* animation = nullptr;
    bool loop = false;
    // Playing: seconds left before it starts. Queued: the previous entry's track time at which it starts.
    double delay = 0;
    // Seconds played.
    double trackTime = 0;
    // Seconds of crossfade from the entry it replaces, from the state's mixes when it was set or queued;
    // may be changed until it is first applied. And how far that crossfade went (it stops when another
    // replaces this one).
    float mixDuration = 0;
    double mixTime = 0;
    // While it crossfades out: its attachment keys, draw-order keys and events apply only until this
    // fraction of the crossfade (0: not at all).
    float attachmentThreshold = 0;
    float drawOrderThreshold = 0;
    float eventThreshold = 0;

    // Kept by the animation state:
    // The entry it crossfades from, with what that one still crossfades from.
    std::unique_ptr<TrackEntry> mixingFrom;
    // Applied at least once.
    bool shown = false;
    // The track time up to which its events were told; -1 before it started.
    double toldUpTo = -1;
    // One a timeline of its animation, while its track crossfades.
    std::vector<TimelineMode> modes;

    // Where in the animation the entry is: wrapped when looping, held at the end otherwise.
    [[nodiscard]] float animationTime() const;
    // How far its crossfade in went, 0..1; 1 without one.
    [[nodiscard]] float mixFraction() const;
};

}  // namespace skeleton
