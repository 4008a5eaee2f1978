#include "AttachmentTimelineReader.h"

#include "AnimationReader.h"
#include "skeleton/Attachment.h"
#include "skeleton/DeformTimeline.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

namespace {

std::string memberName(const json::Value& name) {
    // Passing the length keeps a name whole even if it holds a null character.
    return {name.GetString(), name.GetStringLength()};
}

}  // namespace

void AttachmentTimelineReader::read(std::string_view key, const json::Value& skins,
                                    std::vector<std::unique_ptr<Timeline>>& out) const {
    for (const auto& skin : json::requireObject(skins).GetObject()) {
        const Skin* found = m_data.findSkin(memberName(skin.name));
        for (const auto& slot : json::requireObject(skin.value).GetObject()) {
            const size_t index = m_animations.slotIndex(memberName(slot.name));
            for (const auto& keyed : json::requireObject(slot.value).GetObject()) {
                const Attachment* attachment =
                    found ? found->attachment(index, memberName(keyed.name)) : nullptr;
                if (!attachment)
                    continue;
                const json::Value* deform =
                    key == "deform" ? &keyed.value : json::member(keyed.value, "deform");
                if (deform)
                    if (std::unique_ptr<Timeline> timeline = readDeform(index, *attachment, *deform))
                        out.push_back(std::move(timeline));
            }
        }
    }
}

// Each frame sets the offsets from "offset" on (counting x and y apart); those before and after it are 0.
std::unique_ptr<Timeline> AttachmentTimelineReader::readDeform(size_t slot, const Attachment& attachment,
                                                               const json::Value& frames) const {
    const size_t count = attachment.deformableCount();
    if (count == 0)
        return nullptr;
    std::vector<std::vector<engine::Vec2>> offsets;
    float frameIndex = 0;
    const AnimationReader::ValueReader readFrame = [&](const json::Value& frame, std::span<float> values) {
        values[0] = frameIndex++;
        std::vector<engine::Vec2>& moved = offsets.emplace_back(count);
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
    Keyframes curve = m_animations.readKeyframes(frames, {.channels = 1, .fractionCurves = true}, readFrame);
    return std::make_unique<DeformTimeline>(slot, attachment, std::move(curve), std::move(offsets));
}

}  // namespace skeleton
