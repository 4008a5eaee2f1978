#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "skeleton/AnimationMixes.h"
#include "skeleton/TrackEntry.h"

namespace skeleton {

class Animation;
class AnimationStateListener;
class LogSink;
class Skeleton;
class SkeletonData;
class StateEventQueue;

// Plays animations on numbered tracks, each one entry at a time with a queue behind it. Tracks are
// applied in increasing order, so a higher one overrides what it keys. An entry that replaces another
// crossfades from it for the mix time of the two animations (see AnimationMixes; none by default): what
// both key goes from the one to the other, what only the old one keys back to the setup pose (on a higher
// track, to what the tracks below pose), what only the new one keys from there. Looks at the skeleton
// data (may be null: then every name is unknown), which must outlive it, and writes to log (may be
// null), which must outlive it too.
class AnimationState {
public:
    explicit AnimationState(const SkeletonData* data, LogSink* log = nullptr);
    ~AnimationState();
    AnimationState(AnimationState&&) noexcept;
    AnimationState& operator=(AnimationState&&) noexcept;

    void setDefaultMix(float seconds);
    // False (logged "Animation not found: %s") when either name is unknown.
    bool setMix(const std::string& from, const std::string& to, float seconds);
    [[nodiscard]] const AnimationMixes& mixes() const { return m_mixes; }

    // Replaces the track's entry and empties its queue. An unknown name is logged
    // ("Animation not found: %s") and changes nothing; then null. The entry stays valid until it ends.
    TrackEntry* setAnimation(size_t track, const std::string& name, bool loop);
    // Queues behind the track's last entry: delay 0 starts it when that one ends (a looping one at the
    // end of its current loop), less the mix time so that the crossfade ends there; a positive delay when
    // that one has played delay seconds. On an empty track it plays at once (after delay).
    TrackEntry* addAnimation(size_t track, const std::string& name, bool loop, float delay);
    // Stops the track (and its queue); the pose stays as it is.
    void clearTrack(size_t track);
    void clearTracks();

    // Advances every track by dt seconds, starting queued entries whose time has come.
    void update(float dt);
    // Poses the skeleton: properties keyed by entries that ended are set back to the setup pose, then each
    // track's entry is applied in track order. Then the listeners are told what happened since the last
    // time.
    void apply(Skeleton& skeleton);

    // The listener must outlive the state or be removed first.
    void addListener(AnimationStateListener& listener);
    void removeListener(AnimationStateListener& listener);

    [[nodiscard]] size_t trackCount() const { return m_tracks.size(); }
    // Null when the track plays nothing.
    [[nodiscard]] const TrackEntry* current(size_t track) const;
    // The name of the animation on each track, "" for an empty one.
    [[nodiscard]] std::vector<std::string> currentNames() const;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };

    [[nodiscard]] const Animation* findAnimation(const std::string& name) const;
    Track& track(size_t index);
    // Makes entry the track's current one, crossfading from the one it replaces when it has a mix time.
    void replaceCurrent(size_t index, std::unique_ptr<TrackEntry> entry);
    // Ends entry and everything it crossfades from; ended: their keys go back to the setup pose.
    void endChain(size_t index, std::unique_ptr<TrackEntry> entry, bool ended);
    void advance(size_t index, double dt);
    // Crossfades that reached their end leave their new entry alone.
    void endFinishedCrossfades();
    void applyTrack(Skeleton& skeleton, size_t index);

    const SkeletonData* m_data;
    LogSink* m_log;
    AnimationMixes m_mixes;
    std::vector<Track> m_tracks;
    std::vector<const Animation*> m_ended;  // their keyed properties go back to the setup pose
    bool m_modesStale = true;               // the entries changed since the timeline modes were assigned
    std::unique_ptr<StateEventQueue> m_events;
    std::vector<AnimationStateListener*> m_listeners;
};

}  // namespace skeleton
