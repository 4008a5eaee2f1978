#pragma once

#include <cstddef>
#include <vector>

#include "skeleton/Timeline.h"

namespace skeleton {

class Skeleton;
class StateEventQueue;
struct TrackEntry;

// Crossfading tracks. An entry crossfading in poses at its mix fraction over what it replaces; the entry
// crossfading out poses beneath it at full weight where the new one keys the same properties, else at
// what is left of the fraction, and its switches (attachments, draw order) go back to the setup pose
// unless the fraction is still below their threshold. An entry replaced while crossfading in keeps the
// fraction it reached, and so does what it crossfaded from.
namespace crossfade {

// The modes of every timeline of each track's current entry and what it crossfades from, the tracks in
// increasing order (null for an empty one).
void assignModes(const std::vector<TrackEntry*>& currents);
// Poses a track whose current entry crossfades (with modes assigned); blend is the track's. The
// entries crossfading out tell their completions to events, and their events while below the threshold.
void apply(Skeleton& skeleton, size_t track, TrackEntry& current, MixBlend blend, StateEventQueue& events);

}  // namespace crossfade
}  // namespace skeleton
