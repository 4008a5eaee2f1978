#include "skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "skeleton/Animation.h"
#include "skeleton/LogSink.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

namespace {

// The frame clock's tolerance: an entry due at t starts on the frame that reaches t within it.
constexpr double kTolerance = 1e-6;

// The track time of previous at which an entry queued behind it with delay starts.
double startTimeAfter(const TrackEntry& previous, double delay) {
    if (delay > 0)
        return delay;
    const double duration = previous.animation->duration();
    if (duration <= 0)
        return previous.trackTime;
    if (!previous.loop)
        return std::max(duration, previous.trackTime);
    return duration * (1 + std::floor((previous.trackTime + kTolerance) / duration));
}

}  // namespace

const Animation* AnimationState::findAnimation(const std::string& name) const {
    const Animation* animation = m_data ? m_data->findAnimation(name) : nullptr;
    if (!animation && m_log)
        m_log->line("Animation not found: " + name);
    return animation;
}

AnimationState::Track& AnimationState::track(size_t index) {
    if (index >= m_tracks.size())
        m_tracks.resize(index + 1);
    return m_tracks[index];
}

void AnimationState::replaceCurrent(Track& track, TrackEntry entry) {
    if (track.current && std::find(m_ended.begin(), m_ended.end(), track.current->animation) == m_ended.end())
        m_ended.push_back(track.current->animation);
    track.current = entry;
}

bool AnimationState::setAnimation(size_t index, const std::string& name, bool loop) {
    const Animation* animation = findAnimation(name);
    if (!animation)
        return false;
    Track& target = track(index);
    target.queue.clear();
    replaceCurrent(target, TrackEntry{animation, loop, 0, 0});
    return true;
}

bool AnimationState::addAnimation(size_t index, const std::string& name, bool loop, float delay) {
    const Animation* animation = findAnimation(name);
    if (!animation)
        return false;
    Track& target = track(index);
    if (!target.current) {
        target.current = TrackEntry{animation, loop, std::max(0.0f, delay), 0};
        return true;
    }
    const TrackEntry& previous = target.queue.empty() ? *target.current : target.queue.back();
    target.queue.push_back(TrackEntry{animation, loop, startTimeAfter(previous, delay), 0});
    return true;
}

void AnimationState::clearTrack(size_t index) {
    if (index < m_tracks.size())
        m_tracks[index] = Track{};
}

void AnimationState::clearTracks() {
    m_tracks.clear();
}

void AnimationState::update(float dt) {
    for (Track& track : m_tracks)
        if (track.current)
            advance(track, dt);
}

void AnimationState::advance(Track& track, double dt) {
    TrackEntry& current = *track.current;
    if (current.delay > 0) {
        current.delay -= dt;
        if (current.delay > kTolerance)
            return;
        dt = std::max(0.0, -current.delay);
        current.delay = 0;
    }
    current.trackTime += dt;
    while (!track.queue.empty() && track.current->trackTime + kTolerance >= track.queue.front().delay) {
        TrackEntry next = track.queue.front();
        track.queue.pop_front();
        next.trackTime = std::max(0.0, track.current->trackTime - next.delay);
        next.delay = 0;
        replaceCurrent(track, next);
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    for (const Animation* ended : m_ended)
        ended->resetToSetup(skeleton);
    m_ended.clear();
    for (size_t index = 0; index < m_tracks.size(); ++index) {
        const std::optional<TrackEntry>& entry = m_tracks[index].current;
        const BeforeFirstKey before = index == 0 ? BeforeFirstKey::Setup : BeforeFirstKey::Keep;
        if (entry)
            entry->animation->apply(skeleton, entry->animationTime(), before);
    }
}

const TrackEntry* AnimationState::current(size_t track) const {
    if (track >= m_tracks.size() || !m_tracks[track].current)
        return nullptr;
    return &*m_tracks[track].current;
}

std::vector<std::string> AnimationState::currentNames() const {
    std::vector<std::string> names;
    for (const Track& track : m_tracks)
        names.push_back(track.current ? track.current->animation->name() : "");
    return names;
}

}  // namespace skeleton
