#include "skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "Crossfade.h"
#include "StateEventQueue.h"
#include "skeleton/Animation.h"
#include "skeleton/AnimationStateListener.h"
#include "skeleton/LogSink.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

namespace {

constexpr double kTolerance = TrackEntry::kTolerance;

// The track time of previous at which an entry queued behind it with delay starts; with delay 0 its
// crossfade of mixDuration ends as previous ends.
double startTimeAfter(const TrackEntry& previous, double delay, double mixDuration) {
    if (delay > 0)
        return delay;
    const double duration = previous.animation->duration();
    if (duration <= 0)
        return previous.trackTime;
    if (!previous.loop)
        return std::max(0.0, std::max(duration, previous.trackTime) - mixDuration);
    return std::max(0.0,
                    duration * (1 + std::floor((previous.trackTime + kTolerance) / duration)) - mixDuration);
}

std::unique_ptr<TrackEntry> makeEntry(const Animation& animation, bool loop) {
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = &animation;
    entry->loop = loop;
    return entry;
}

}  // namespace

AnimationState::AnimationState(const SkeletonData* data, LogSink* log)
    : m_data(data), m_log(log), m_events(std::make_unique<StateEventQueue>()) {}

AnimationState::~AnimationState() = default;
AnimationState::AnimationState(AnimationState&&) noexcept = default;
AnimationState& AnimationState::operator=(AnimationState&&) noexcept = default;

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

void AnimationState::setDefaultMix(float seconds) {
    m_mixes.setDefault(seconds);
}

bool AnimationState::setMix(const std::string& from, const std::string& to, float seconds) {
    const Animation* fromAnimation = findAnimation(from);
    const Animation* toAnimation = findAnimation(to);
    if (!fromAnimation || !toAnimation)
        return false;
    m_mixes.set(*fromAnimation, *toAnimation, seconds);
    return true;
}

void AnimationState::replaceCurrent(size_t index, std::unique_ptr<TrackEntry> entry) {
    std::unique_ptr<TrackEntry>& current = m_tracks[index].current;
    if (current) {
        m_events->interrupt(index, *current);
        // Kept for a crossfade whose time may still change until the next apply, which ends it when there
        // is none. One never shown has nothing to crossfade from; what it crossfaded from still has.
        if (current->shown) {
            entry->mixingFrom = std::move(current);
        } else {
            entry->mixingFrom = std::move(current->mixingFrom);
            endChain(index, std::move(current), true);
        }
    }
    current = std::move(entry);
    m_events->start(index, *current);
    m_modesStale = true;
}

void AnimationState::endChain(size_t index, std::unique_ptr<TrackEntry> entry, bool ended) {
    for (TrackEntry* link = entry.get(); link; link = link->mixingFrom.get()) {
        if (ended && std::find(m_ended.begin(), m_ended.end(), link->animation) == m_ended.end())
            m_ended.push_back(link->animation);
        m_events->end(index, *link);
    }
    m_modesStale = true;
}

TrackEntry* AnimationState::setAnimation(size_t index, const std::string& name, bool loop) {
    const Animation* animation = findAnimation(name);
    if (!animation)
        return nullptr;
    Track& target = track(index);
    target.queue.clear();
    std::unique_ptr<TrackEntry> entry = makeEntry(*animation, loop);
    if (target.current)
        entry->mixDuration = m_mixes.between(*target.current->animation, *animation);
    TrackEntry* made = entry.get();
    replaceCurrent(index, std::move(entry));
    return made;
}

TrackEntry* AnimationState::addAnimation(size_t index, const std::string& name, bool loop, float delay) {
    const Animation* animation = findAnimation(name);
    if (!animation)
        return nullptr;
    Track& target = track(index);
    std::unique_ptr<TrackEntry> entry = makeEntry(*animation, loop);
    TrackEntry* made = entry.get();
    if (!target.current) {
        entry->delay = std::max(0.0f, delay);
        replaceCurrent(index, std::move(entry));
        return made;
    }
    const TrackEntry& previous = target.queue.empty() ? *target.current : *target.queue.back();
    entry->mixDuration = m_mixes.between(*previous.animation, *animation);
    entry->delay = startTimeAfter(previous, delay, entry->mixDuration);
    target.queue.push_back(std::move(entry));
    return made;
}

void AnimationState::clearTrack(size_t index) {
    if (index >= m_tracks.size())
        return;
    Track& cleared = m_tracks[index];
    cleared.queue.clear();
    if (cleared.current)
        endChain(index, std::move(cleared.current), false);
}

void AnimationState::clearTracks() {
    for (size_t index = 0; index < m_tracks.size(); ++index)
        clearTrack(index);
    m_tracks.clear();
}

void AnimationState::update(float dt) {
    for (size_t index = 0; index < m_tracks.size(); ++index)
        if (m_tracks[index].current)
            advance(index, dt);
}

void AnimationState::advance(size_t index, double dt) {
    Track& track = m_tracks[index];
    TrackEntry& current = *track.current;
    if (current.delay > 0) {
        current.delay -= dt;
        if (current.delay > kTolerance)
            return;
        dt = std::max(0.0, -current.delay);
        current.delay = 0;
    }
    current.trackTime += dt;
    if (current.mixingFrom)
        current.mixTime += dt;
    for (TrackEntry* from = current.mixingFrom.get(); from; from = from->mixingFrom.get())
        from->trackTime += dt;
    while (!track.queue.empty() && track.current->trackTime + kTolerance >= track.queue.front()->delay) {
        std::unique_ptr<TrackEntry> next = std::move(track.queue.front());
        track.queue.pop_front();
        next->trackTime = std::max(0.0, track.current->trackTime - next->delay);
        next->mixTime = next->trackTime;
        next->delay = 0;
        replaceCurrent(index, std::move(next));
    }
}

void AnimationState::endFinishedCrossfades() {
    for (size_t index = 0; index < m_tracks.size(); ++index) {
        TrackEntry* current = m_tracks[index].current.get();
        if (current && current->mixingFrom && current->mixFraction() >= 1)
            endChain(index, std::move(current->mixingFrom), true);
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    endFinishedCrossfades();
    for (const Animation* ended : m_ended)
        ended->resetToSetup(skeleton);
    m_ended.clear();
    const bool crossfades = std::any_of(m_tracks.begin(), m_tracks.end(),
                                        [](const Track& t) { return t.current && t.current->mixingFrom; });
    if (crossfades && m_modesStale) {
        std::vector<TrackEntry*> currents;
        for (Track& t : m_tracks)
            currents.push_back(t.current.get());
        crossfade::assignModes(currents);
        m_modesStale = false;
    }
    for (size_t index = 0; index < m_tracks.size(); ++index)
        if (m_tracks[index].current)
            applyTrack(skeleton, index);
    m_events->tell(m_listeners);
}

void AnimationState::applyTrack(Skeleton& skeleton, size_t index) {
    TrackEntry& entry = *m_tracks[index].current;
    const MixBlend blend = index == 0 ? MixBlend::First : MixBlend::Replace;
    if (entry.mixingFrom)
        crossfade::apply(skeleton, index, entry, blend, *m_events);
    else
        entry.animation->apply(skeleton, entry.animationTime(), {1, blend, MixDirection::In});
    entry.shown = true;
    m_events->passed(index, entry, true);
}

void AnimationState::addListener(AnimationStateListener& listener) {
    m_listeners.push_back(&listener);
}

void AnimationState::removeListener(AnimationStateListener& listener) {
    std::erase(m_listeners, &listener);
}

const TrackEntry* AnimationState::current(size_t track) const {
    if (track >= m_tracks.size())
        return nullptr;
    return m_tracks[track].current.get();
}

std::vector<std::string> AnimationState::currentNames() const {
    std::vector<std::string> names;
    for (const Track& track : m_tracks)
        names.push_back(track.current ? track.current->animation->name() : "");
    return names;
}

}  // namespace skeleton
