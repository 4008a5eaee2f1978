#include "Crossfade.h"

#include <algorithm>
#include <set>

#include "StateEventQueue.h"
#include "skeleton/Animation.h"
#include "skeleton/AttachmentTimeline.h"
#include "skeleton/DrawOrderTimeline.h"
#include "skeleton/TrackEntry.h"

namespace skeleton::crossfade {

namespace {

TimelineMode::Switch switchesOf(const Timeline& timeline) {
    if (dynamic_cast<const AttachmentTimeline*>(&timeline))
        return TimelineMode::Switch::Attachment;
    if (dynamic_cast<const DrawOrderTimeline*>(&timeline))
        return TimelineMode::Switch::DrawOrder;
    return TimelineMode::Switch::None;
}

// replacedBy: the entry crossfading from it, if any. keyed: the properties keyed below it so far.
void assignModes(TrackEntry& entry, const TrackEntry* replacedBy, std::set<PropertyId>& keyed) {
    const Animation& animation = *entry.animation;
    entry.modes.resize(animation.timelines().size());
    for (size_t timeline = 0; timeline < entry.modes.size(); ++timeline) {
        const std::span<const PropertyId> properties = animation.properties(timeline);
        TimelineMode& mode = entry.modes[timeline];
        mode.first = false;
        for (const PropertyId& property : properties)
            mode.first = keyed.insert(property).second || mode.first;
        mode.held = replacedBy && replacedBy->animation->keysAny(properties);
        mode.switches = switchesOf(*animation.timelines()[timeline]);
    }
}

// Poses what to crossfades from, under the weight outer of the entries above to.
void applyMixingOut(Skeleton& skeleton, size_t track, const TrackEntry& to, MixBlend blend, float outer,
                    StateEventQueue& events) {
    TrackEntry& from = *to.mixingFrom;
    const float mix = to.mixFraction();
    if (from.mixingFrom)
        applyMixingOut(skeleton, track, from, blend, outer * (1 - mix), events);
    const float weight = from.mixFraction() * outer;
    const float time = from.animationTime();
    const auto& timelines = from.animation->timelines();
    for (size_t timeline = 0; timeline < timelines.size(); ++timeline) {
        const TimelineMode& mode = from.modes[timeline];
        const bool switches =
            (mode.switches == TimelineMode::Switch::Attachment && mix < from.attachmentThreshold) ||
            (mode.switches == TimelineMode::Switch::DrawOrder && mix < from.drawOrderThreshold);
        timelines[timeline]->apply(
            skeleton, time,
            {mode.held ? weight : weight * (1 - mix), mode.first ? MixBlend::Setup : blend,
             switches ? MixDirection::In : MixDirection::Out});
    }
    from.shown = true;
    events.passed(track, from, mix < from.eventThreshold);
}

}  // namespace

void assignModes(const std::vector<TrackEntry*>& currents) {
    std::set<PropertyId> keyed;
    std::vector<TrackEntry*> chain;
    for (TrackEntry* current : currents) {
        chain.clear();
        for (TrackEntry* entry = current; entry; entry = entry->mixingFrom.get())
            chain.push_back(entry);
        for (size_t at = chain.size(); at-- > 0;)
            assignModes(*chain[at], at == 0 ? nullptr : chain[at - 1], keyed);
    }
}

void apply(Skeleton& skeleton, size_t track, TrackEntry& current, MixBlend blend, StateEventQueue& events) {
    applyMixingOut(skeleton, track, current, blend, 1, events);
    const float mix = current.mixFraction();
    const float time = current.animationTime();
    const auto& timelines = current.animation->timelines();
    for (size_t timeline = 0; timeline < timelines.size(); ++timeline)
        timelines[timeline]->apply(
            skeleton, time, {mix, current.modes[timeline].first ? MixBlend::Setup : blend, MixDirection::In});
}

}  // namespace skeleton::crossfade
