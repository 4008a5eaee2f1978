#pragma once

#include <memory>

#include "AttachmentReader.h"
#include "JsonFields.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

class Atlas;
class LogSink;

// Fills skeleton data from a parsed document, section by section. Throws MalformedSkeleton.
class SkeletonFileReader {
public:
    // log may be null.
    SkeletonFileReader(const Atlas* atlas, float scale, LogSink* log)
        : m_atlas(atlas), m_scale(scale), m_log(log) {}

    std::unique_ptr<SkeletonData> read(const json::Value& root);

private:
    void readBones(const json::Value& bones);
    void readSlots(const json::Value& slots);
    void readConstraints(const json::Value& root);
    void readSkins(const json::Value& skins);
    void readSkin(const std::string& name, const json::Value& attachments, AttachmentReader& reader);
    void readEvents(const json::Value& events);
    void readAnimations(const json::Value& animations, bool absoluteCurves);
    [[nodiscard]] Skin* findSkin(const std::string& name) const;

    const Atlas* m_atlas;
    float m_scale;
    LogSink* m_log;
    std::unique_ptr<SkeletonData> m_data = std::make_unique<SkeletonData>();
};

}  // namespace skeleton
