#include "TimelineFields.h"

#include <array>
#include <cmath>
#include <vector>

#include "skeleton/CurveTimeline.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

namespace {

float shorterWay(float from, float to) {
    const float turn = to - from;
    return from + turn - 360.0f * std::round(turn / 360.0f);
}

}  // namespace

Keyframes TimelineFields::readKeyframes(const json::Value& frames, const KeyframeOptions& options,
                                        const ValueReader& read) const {
    const size_t channels = options.channels;
    Keyframes keyframes(channels);
    keyframes.reserve(json::requireArray(frames).Size());
    std::array<float, CurveTimeline::kMaxChannels> values{};
    float previousTime = 0;
    for (const json::Value& frame : json::requireArray(frames).GetArray()) {
        const float time = json::number(frame, "time", 0);
        if (time < previousTime)
            throw MalformedSkeleton("frames out of order");
        previousTime = time;
        read(frame, values);
        if (options.shorterAngles && keyframes.frameCount() > 0)
            values[0] = shorterWay(keyframes.value(keyframes.frameCount() - 1, 0), values[0]);
        keyframes.addFrame(time, std::span<const float>(values.data(), channels));
    }
    size_t index = 0;
    for (const json::Value& frame : frames.GetArray())
        readCurve(frame, index++, options, keyframes);
    return keyframes;
}

void TimelineFields::readCurve(const json::Value& frame, size_t index, const KeyframeOptions& options,
                               Keyframes& keyframes) const {
    const json::Value* curve = json::member(frame, "curve");
    if (!curve || index + 1 >= keyframes.frameCount())
        return;
    if (curve->IsString()) {
        if (std::string_view(curve->GetString()) == "stepped")
            keyframes.setStepped(index);
        return;
    }
    const size_t channels = keyframes.channelCount();
    std::vector<float> handles;
    if (curve->IsArray()) {
        for (const json::Value& item : curve->GetArray())
            handles.push_back(json::requireNumber(item));
    } else {
        handles = {json::requireNumber(*curve), json::number(frame, "c2", 0), json::number(frame, "c3", 1),
                   json::number(frame, "c4", 1)};
    }
    if (handles.size() < (m_absoluteCurves ? 4 * channels : 4))
        throw MalformedSkeleton("short curve");
    const float time0 = keyframes.time(index);
    const float time1 = keyframes.time(index + 1);
    for (size_t c = 0; c < channels; ++c) {
        const float value0 = keyframes.value(index, c);
        const float value1 = keyframes.value(index + 1, c);
        const auto between = [&](float fraction) { return value0 + fraction * (value1 - value0); };
        if (m_absoluteCurves) {
            const auto value = [&](float handle) {
                return options.fractionCurves ? between(handle) : handle * options.valueScale;
            };
            keyframes.setBezier(
                index, c,
                {handles[4 * c], value(handles[4 * c + 1]), handles[4 * c + 2], value(handles[4 * c + 3])});
            continue;
        }
        keyframes.setBezier(index, c,
                            {time0 + handles[0] * (time1 - time0), between(handles[1]),
                             time0 + handles[2] * (time1 - time0), between(handles[3])});
    }
}

size_t TimelineFields::boneIndex(const std::string& name) const {
    const int index = m_data.findBone(name);
    if (index < 0)
        throw MalformedSkeleton("animation of a missing bone");
    return static_cast<size_t>(index);
}

size_t TimelineFields::slotIndex(const std::string& name) const {
    const int index = m_data.findSlot(name);
    if (index < 0)
        throw MalformedSkeleton("animation of a missing slot");
    return static_cast<size_t>(index);
}

}  // namespace skeleton
