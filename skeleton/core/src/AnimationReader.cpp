#include "AnimationReader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "AttachmentTimelineReader.h"
#include "ConstraintTimelineReader.h"
#include "skeleton/AttachmentTimeline.h"
#include "skeleton/BoneTimeline.h"
#include "skeleton/DrawOrderTimeline.h"
#include "skeleton/EventTimeline.h"
#include "skeleton/LogSink.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SlotColorTimeline.h"

namespace skeleton {

namespace {

struct BoneTimelineKind {
    const char* name;
    std::vector<BoneProperty> properties;
    std::array<const char*, 2> keys;
    float fallback;
    bool scaled;
};

// "angle" is the 3.x name of a rotation key, "value" the 4.x name of every single-value key.
const std::vector<BoneTimelineKind>& boneTimelineKinds() {
    using P = BoneProperty;
    static const std::vector<BoneTimelineKind> kinds = {
        {"rotate", {P::Rotation}, {"angle"}, 0, false},
        {"translate", {P::X, P::Y}, {"x", "y"}, 0, true},
        {"scale", {P::ScaleX, P::ScaleY}, {"x", "y"}, 1, false},
        {"shear", {P::ShearX, P::ShearY}, {"x", "y"}, 0, false},
        {"translatex", {P::X}, {"value"}, 0, true},
        {"translatey", {P::Y}, {"value"}, 0, true},
        {"scalex", {P::ScaleX}, {"value"}, 1, false},
        {"scaley", {P::ScaleY}, {"value"}, 1, false},
        {"shearx", {P::ShearX}, {"value"}, 0, false},
        {"sheary", {P::ShearY}, {"value"}, 0, false},
    };
    return kinds;
}

struct ColorTimelineKind {
    const char* name;
    std::vector<ColorChannel> channels;
    const char* key;    // a hex colour, or for alpha a number
    bool dark = false;  // "dark" holds the last three channels, the dark colour's
};

const std::vector<ColorTimelineKind>& colorTimelineKinds() {
    using C = ColorChannel;
    static const std::vector<ColorTimelineKind> kinds = [] {
        const std::vector<C> rgba = {C::Red, C::Green, C::Blue, C::Alpha};
        const std::vector<C> rgb = {C::Red, C::Green, C::Blue};
        const std::vector<C> rgbaDark = {C::Red,     C::Green,     C::Blue,    C::Alpha,
                                         C::DarkRed, C::DarkGreen, C::DarkBlue};
        const std::vector<C> rgbDark = {C::Red, C::Green, C::Blue, C::DarkRed, C::DarkGreen, C::DarkBlue};
        return std::vector<ColorTimelineKind>{
            {"color", rgba, "color"},
            {"rgba", rgba, "color"},
            {"rgb", rgb, "color"},
            {"alpha", {C::Alpha}, "value"},
            {"twoColor", rgbaDark, "light", true},
            {"rgba2", rgbaDark, "light", true},
            {"rgb2", rgbDark, "light", true},
        };
    }();
    return kinds;
}

template <typename Kinds>
const typename Kinds::value_type* findKind(const Kinds& kinds, std::string_view name) {
    for (const auto& kind : kinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

std::string memberName(const json::Value& name) {
    return {name.GetString(), name.GetStringLength()};
}

}  // namespace

std::unique_ptr<Animation> AnimationReader::read(const std::string& name, const json::Value& value) const {
    Timelines timelines;
    const ConstraintTimelineReader constraints(m_data, m_fields, m_format.scale);
    float skippedLength = 0;
    EventTimeline events;
    for (const auto& part : json::requireObject(value).GetObject()) {
        const std::string key = memberName(part.name);
        if (key == "bones") {
            readBoneTimelines(part.value, timelines);
        } else if (key == "slots") {
            readSlotTimelines(part.value, timelines);
        } else if (key == "drawOrder" || key == "draworder") {
            timelines.push_back(readDrawOrder(part.value));
        } else if (ConstraintTimelineReader::reads(key)) {
            constraints.read(key, part.value, timelines);
        } else if (key == "events") {
            events = readEvents(part.value);
        } else if (AttachmentTimelineReader::reads(key)) {
            // What it skips (keys of attachments the data lacks) still counts towards the length.
            AttachmentTimelineReader(m_data, m_fields, m_format.scale).read(key, part.value, timelines);
            skippedLength = std::max(skippedLength, json::latestTime(part.value));
        } else {
            skippedLength = std::max(skippedLength, json::latestTime(part.value));
        }
    }
    float duration = std::max(skippedLength, events.duration());
    for (const std::unique_ptr<Timeline>& timeline : timelines)
        duration = std::max(duration, timeline->duration());
    return std::make_unique<Animation>(name, std::move(timelines), duration, std::move(events));
}

void AnimationReader::readBoneTimelines(const json::Value& bones, Timelines& out) const {
    for (const auto& bone : json::requireObject(bones).GetObject()) {
        const size_t index = m_fields.boneIndex(memberName(bone.name));
        for (const auto& timeline : json::requireObject(bone.value).GetObject()) {
            const BoneTimelineKind* kind = findKind(boneTimelineKinds(), memberName(timeline.name));
            if (!kind)
                continue;
            const float factor = kind->scaled ? m_format.scale : 1.0f;
            const TimelineFields::ValueReader readValues = [&](const json::Value& frame,
                                                               std::span<float> values) {
                for (size_t c = 0; c < kind->properties.size(); ++c) {
                    const json::Value* keyed = json::member(frame, kind->keys[c]);
                    values[c] =
                        (keyed ? json::requireNumber(*keyed) : json::number(frame, "value", kind->fallback)) *
                        factor;
                }
            };
            const bool shorterAngles =
                kind->properties.front() == BoneProperty::Rotation && !m_format.absoluteCurves;
            const TimelineFields::KeyframeOptions options{kind->properties.size(), factor, shorterAngles};
            out.push_back(std::make_unique<BoneTimeline>(
                index, kind->properties, m_fields.readKeyframes(timeline.value, options, readValues)));
        }
    }
}

void AnimationReader::readSlotTimelines(const json::Value& slots, Timelines& out) const {
    for (const auto& slot : json::requireObject(slots).GetObject()) {
        const size_t index = m_fields.slotIndex(memberName(slot.name));
        for (const auto& timeline : json::requireObject(slot.value).GetObject()) {
            const std::string name = memberName(timeline.name);
            if (name == "attachment") {
                std::vector<AttachmentTimeline::Frame> frames;
                for (const json::Value& frame : json::requireArray(timeline.value).GetArray())
                    frames.push_back({json::number(frame, "time", 0), json::string(frame, "name", "")});
                out.push_back(std::make_unique<AttachmentTimeline>(index, std::move(frames)));
                continue;
            }
            const ColorTimelineKind* kind = findKind(colorTimelineKinds(), name);
            if (!kind)
                continue;
            const size_t light = kind->channels.size() - (kind->dark ? 3 : 0);
            const TimelineFields::ValueReader readValues = [&](const json::Value& frame,
                                                               std::span<float> values) {
                if (light == 1) {
                    values[0] = json::number(frame, kind->key, 1);
                } else {
                    const Color color = json::color(frame, kind->key, Color{});
                    const std::array<float, 4> channels = {color.r, color.g, color.b, color.a};
                    std::copy_n(channels.begin(), light, values.begin());
                }
                if (kind->dark) {
                    const Color dark = json::color(frame, "dark", Color{0, 0, 0, 1});
                    values[light] = dark.r;
                    values[light + 1] = dark.g;
                    values[light + 2] = dark.b;
                }
            };
            const TimelineFields::KeyframeOptions options{kind->channels.size(), 1, false};
            out.push_back(std::make_unique<SlotColorTimeline>(
                index, kind->channels, m_fields.readKeyframes(timeline.value, options, readValues)));
        }
    }
}

std::unique_ptr<Timeline> AnimationReader::readDrawOrder(const json::Value& frames) const {
    std::vector<DrawOrderTimeline::Frame> orders;
    for (const json::Value& frame : json::requireArray(frames).GetArray()) {
        DrawOrderTimeline::Frame order{json::number(frame, "time", 0), std::nullopt};
        if (const json::Value* offsets = json::member(frame, "offsets"))
            order.order = readDrawOrderFrame(*offsets);
        orders.push_back(std::move(order));
    }
    return std::make_unique<DrawOrderTimeline>(std::move(orders));
}

// Each listed slot moves by its offset from its setup place; the others keep their setup order in the
// places left over.
std::vector<size_t> AnimationReader::readDrawOrderFrame(const json::Value& offsets) const {
    const size_t count = m_data.slots().size();
    std::vector<std::optional<size_t>> order(count);
    std::vector<size_t> unmoved;
    size_t original = 0;
    for (const json::Value& offset : json::requireArray(offsets).GetArray()) {
        const size_t slot = m_fields.slotIndex(json::string(offset, "slot", ""));
        if (slot < original)
            throw MalformedSkeleton("draw order offsets out of order");
        while (original < slot)
            unmoved.push_back(original++);
        const long place = static_cast<long>(original) + json::integer(offset, "offset", 0);
        if (place < 0 || place >= static_cast<long>(count) || order[static_cast<size_t>(place)])
            throw MalformedSkeleton("draw order offset out of range");
        order[static_cast<size_t>(place)] = original++;
    }
    while (original < count)
        unmoved.push_back(original++);
    std::vector<size_t> result(count);
    for (size_t place = count; place-- > 0;) {
        if (!order[place]) {
            order[place] = unmoved.back();
            unmoved.pop_back();
        }
        result[place] = *order[place];
    }
    return result;
}

// Each key takes its event's values where it sets none. Keys of an event the file does not have are
// skipped, logged.
EventTimeline AnimationReader::readEvents(const json::Value& frames) const {
    std::vector<Event> events;
    float previousTime = 0;
    for (const json::Value& frame : json::requireArray(frames).GetArray()) {
        const std::string name = json::string(frame, "name", "");
        const EventData* data = m_data.findEvent(name);
        if (!data) {
            if (m_log)
                m_log->line("Event not found: " + name);
            continue;
        }
        const float time = json::number(frame, "time", 0);
        if (time < previousTime)
            throw MalformedSkeleton("frames out of order");
        previousTime = time;
        events.push_back(
            {data, time, json::integer(frame, "int", data->intValue),
             json::number(frame, "float", data->floatValue), json::string(frame, "string", data->stringValue),
             json::number(frame, "volume", data->volume), json::number(frame, "balance", data->balance)});
    }
    return EventTimeline(std::move(events));
}

}  // namespace skeleton
