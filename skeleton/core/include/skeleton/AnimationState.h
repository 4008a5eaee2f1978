#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "skeleton/TrackEntry.h"

namespace skeleton {

class Animation;
class LogSink;
class Skeleton;
class SkeletonData;

// Plays animations on numbered tracks, each one entry at a time with a queue behind it. Tracks are
// applied in increasing order, so a higher one overrides what it keys; no cross-fade. Looks at the
// skeleton data (may be null: then every name is unknown), which must outlive it, and writes to log (may
// be null), which must outlive it too.
class AnimationState {
public:
    explicit AnimationState(const SkeletonData* data, LogSink* log = nullptr) : m_data(data), m_log(log) {}

    // Replaces the track's entry and empties its queue. An unknown name is logged
    // ("Animation not found: %s") and changes nothing; then false.
    bool setAnimation(size_t track, const std::string& name, bool loop);
    // Queues behind the track's last entry: delay 0 starts it when that one ends (a looping one at the
    // end of its current loop), a positive delay when that one has played delay seconds. On an empty
    // track it plays at once (after delay).
    bool addAnimation(size_t track, const std::string& name, bool loop, float delay);
    // Stops the track (and its queue); the pose stays as it is.
    void clearTrack(size_t track);
    void clearTracks();

    // Advances every track by dt seconds, starting queued entries whose time has come.
    void update(float dt);
    // Poses the skeleton: properties keyed by entries that ended are set back to the setup pose, then each
    // track's entry is applied in track order.
    void apply(Skeleton& skeleton);

    [[nodiscard]] size_t trackCount() const { return m_tracks.size(); }
    // Null when the track plays nothing.
    [[nodiscard]] const TrackEntry* current(size_t track) const;
    // The name of the animation on each track, "" for an empty one.
    [[nodiscard]] std::vector<std::string> currentNames() const;

private:
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
    };

    [[nodiscard]] const Animation* findAnimation(const std::string& name) const;
    Track& track(size_t index);
    void replaceCurrent(Track& track, TrackEntry entry);
    void advance(Track& track, double dt);

    const SkeletonData* m_data;
    LogSink* m_log;
    std::vector<Track> m_tracks;
    std::vector<const Animation*> m_ended;  // their keyed properties go back to the setup pose
};

}  // namespace skeleton
