#include "AttachmentTimelineReader.h"

#include "TimelineFields.h"
#include "skeleton/Attachment.h"
#include "skeleton/DeformTimeline.h"
#include "skeleton/SequenceAttachment.h"
#include "skeleton/SequenceTimeline.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

namespace {

std::string memberName(const json::Value& name) {
    return {name.GetString(), name.GetStringLength()};
}

SequenceMode sequenceMode(const std::string& name) {
    using M = SequenceMode;
    static const std::pair<const char*, SequenceMode> kModes[] = {
        {"hold", M::Hold},
        {"once", M::Once},
        {"loop", M::Loop},
        {"pingpong", M::Pingpong},
        {"onceReverse", M::OnceReverse},
        {"loopReverse", M::LoopReverse},
        {"pingpongReverse", M::PingpongReverse},
    };
    for (const auto& [key, mode] : kModes)
        if (name == key)
            return mode;
    throw MalformedSkeleton("unknown sequence mode");
}

}  // namespace

void AttachmentTimelineReader::read(std::string_view key, const json::Value& skins,
                                    std::vector<std::unique_ptr<Timeline>>& out) const {
    for (const auto& skin : json::requireObject(skins).GetObject()) {
        const Skin* found = m_data.findSkin(memberName(skin.name));
        for (const auto& slot : json::requireObject(skin.value).GetObject()) {
            const size_t index = m_fields.slotIndex(memberName(slot.name));
            for (const auto& keyed : json::requireObject(slot.value).GetObject()) {
                const Attachment* attachment =
                    found ? found->attachment(index, memberName(keyed.name)) : nullptr;
                if (attachment && key == "deform")
                    readDeform(index, *attachment, keyed.value, out);
                else if (attachment)
                    readKeys(index, *attachment, keyed.value, out);
            }
        }
    }
}

void AttachmentTimelineReader::readKeys(size_t slot, const Attachment& attachment, const json::Value& keys,
                                        std::vector<std::unique_ptr<Timeline>>& out) const {
    if (const json::Value* deform = json::member(keys, "deform"))
        readDeform(slot, attachment, *deform, out);
    const auto* sequence = dynamic_cast<const SequenceAttachment*>(&attachment);
    const json::Value* frames = json::member(keys, "sequence");
    if (sequence && frames)
        out.push_back(readSequence(slot, *sequence, *frames));
}

// Each frame sets the offsets from "offset" on (counting x and y apart); those before and after it are 0.
void AttachmentTimelineReader::readDeform(size_t slot, const Attachment& attachment,
                                          const json::Value& frames,
                                          std::vector<std::unique_ptr<Timeline>>& out) const {
    const size_t count = attachment.deformableCount();
    if (count == 0)
        return;
    std::vector<std::vector<Vec2>> offsets;
    float frameIndex = 0;
    const TimelineFields::ValueReader readFrame = [&](const json::Value& frame, std::span<float> values) {
        values[0] = frameIndex++;
        std::vector<Vec2>& moved = offsets.emplace_back(count);
        const int offset = json::integer(frame, "offset", 0);
        const json::Value* vertices = json::member(frame, "vertices");
        const size_t keyed = vertices ? json::requireArray(*vertices).Size() : 0;
        if (offset < 0 || static_cast<size_t>(offset) + keyed > 2 * count)
            throw MalformedSkeleton("deform past the attachment's vertices");
        for (size_t i = 0; i < keyed; ++i) {
            const size_t at = static_cast<size_t>(offset) + i;
            const float value =
                json::requireNumber((*vertices)[static_cast<rapidjson::SizeType>(i)]) * m_scale;
            (at % 2 == 0 ? moved[at / 2].x : moved[at / 2].y) = value;
        }
    };
    Keyframes curve = m_fields.readKeyframes(frames, {.channels = 1, .fractionCurves = true}, readFrame);
    out.push_back(std::make_unique<DeformTimeline>(slot, attachment, std::move(curve), std::move(offsets)));
}

std::unique_ptr<Timeline> AttachmentTimelineReader::readSequence(size_t slot,
                                                                 const SequenceAttachment& attachment,
                                                                 const json::Value& frames) const {
    std::vector<SequenceTimeline::Frame> keys;
    float previousTime = 0;
    for (const json::Value& frame : json::requireArray(frames).GetArray()) {
        SequenceTimeline::Frame key{json::number(frame, "time", 0),
                                    sequenceMode(json::string(frame, "mode", "hold")),
                                    json::integer(frame, "index", 0), json::number(frame, "delay", 0)};
        if (key.time < previousTime)
            throw MalformedSkeleton("frames out of order");
        previousTime = key.time;
        keys.push_back(key);
    }
    return std::make_unique<SequenceTimeline>(slot, attachment, std::move(keys));
}

}  // namespace skeleton
