#include "skeleton/SequenceTimeline.h"

#include <algorithm>
#include <cmath>

#include "FrameSearch.h"
#include "SwitchAction.h"
#include "skeleton/SequenceAttachment.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// Keys land on whole frames of the animation's clock; a frame boundary is not missed by rounding.
constexpr double kTolerance = 1e-4;
// Keeps the count of frames played within an int, however short the delay.
constexpr double kMostSteps = 1e9;

}  // namespace

SequenceTimeline::SequenceTimeline(size_t slot, const SequenceAttachment& attachment,
                                   std::vector<Frame> frames)
    : m_slot(slot), m_attachment(&attachment), m_frames(std::move(frames)) {}

void SequenceTimeline::apply(Skeleton& skeleton, float time, const TimelineMix& mix) const {
    if (!skeleton.slots()[m_slot].showsKeysOf(*m_attachment))
        return;
    Slot& slot = skeleton.slots()[m_slot];
    const std::optional<size_t> frame = frameAt(m_frames, time, [](const Frame& f) { return f.time; });
    const SwitchAction action = switchAction(frame.has_value(), mix);
    if (action == SwitchAction::Setup)
        slot.setSequenceIndex(-1);
    if (action != SwitchAction::Key)
        return;
    // A linked mesh following these keys may have frames of its own.
    const auto* shown = dynamic_cast<const SequenceAttachment*>(slot.attachment());
    const int count = static_cast<int>(shown ? shown->frameCount() : m_attachment->frameCount());
    slot.setSequenceIndex(frameAfter(m_frames[*frame], time - m_frames[*frame].time, count));
}

int SequenceTimeline::frameAfter(const Frame& key, float time, int count) {
    double steps = 0;
    if (key.mode != SequenceMode::Hold && key.delay > 0)
        steps = std::clamp(std::floor(time / key.delay + kTolerance), 0.0, kMostSteps);
    const int played = std::max(0, key.index) + static_cast<int>(steps);
    const int bounce = 2 * (count - 1);
    const auto pingpong = [&] {
        if (bounce == 0)
            return 0;
        const int at = played % bounce;
        return at < count ? at : bounce - at;
    };
    switch (key.mode) {
        case SequenceMode::Hold:
            return std::clamp(played, 0, count - 1);
        case SequenceMode::Once:
            return std::min(played, count - 1);
        case SequenceMode::Loop:
            return played % count;
        case SequenceMode::Pingpong:
            return pingpong();
        case SequenceMode::OnceReverse:
            return count - 1 - std::min(played, count - 1);
        case SequenceMode::LoopReverse:
            return count - 1 - played % count;
        case SequenceMode::PingpongReverse:
            return count - 1 - pingpong();
    }
    return 0;
}

void SequenceTimeline::resetToSetup(Skeleton& skeleton) const {
    if (skeleton.slots()[m_slot].showsKeysOf(*m_attachment))
        skeleton.slots()[m_slot].setSequenceIndex(-1);
}

float SequenceTimeline::duration() const {
    return m_frames.empty() ? 0 : m_frames.back().time;
}

void SequenceTimeline::addProperties(std::vector<PropertyId>& out) const {
    out.push_back({PropertyId::Kind::Sequence, 0, m_slot, m_attachment});
}

}  // namespace skeleton
