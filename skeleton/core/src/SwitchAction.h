#pragma once

#include "skeleton/Timeline.h"

namespace skeleton {

// What a timeline of switches (attachments, draw order, sequence frames), which have no way between two
// values, does at a time: sets the key's value, puts back the setup pose's, or leaves the pose.
enum class SwitchAction { Key, Setup, Leave };

// keyed: the time is at or after the first key.
inline SwitchAction switchAction(bool keyed, const TimelineMix& mix) {
    if (keyed && mix.direction == MixDirection::In)
        return SwitchAction::Key;
    if (mix.blend == MixBlend::Setup || (!keyed && mix.blend == MixBlend::First))
        return SwitchAction::Setup;
    return SwitchAction::Leave;
}

}  // namespace skeleton
