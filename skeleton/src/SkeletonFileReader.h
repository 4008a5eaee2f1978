/*
 * Declares the reader that turns one parsed JSON document into skeleton data, with a private step
 * per section that fills the same data object.
 */
#pragma once

#include <memory>

#include "AttachmentReader.h"
#include "JsonFields.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

class Atlas;

// Fills skeleton data from a parsed document, section by section. Throws MalformedSkeleton.
class SkeletonFileReader {
public:
    SkeletonFileReader(const Atlas* atlas, float scale) : m_atlas(atlas), m_scale(scale) {}

    // Hands the data over to the caller and leaves m_data null, so a second document needs a new
    // reader.
    std::unique_ptr<SkeletonData> read(const json::Value& root);

private:
    void readBones(const json::Value& bones);
    void readSlots(const json::Value& slots);
    void readConstraints(const json::Value& root);
    void readSkins(const json::Value& skins);
    void readSkin(const std::string& name, const json::Value& attachments, AttachmentReader& reader);
    void readAnimations(const json::Value& animations, bool absoluteCurves);
    [[nodiscard]] Skin* findSkin(const std::string& name) const;

    // Not owned; it must stay alive until read returns.
    const Atlas* m_atlas;
    // Multiplies lengths and positions as they are read.
    float m_scale;
    std::unique_ptr<SkeletonData> m_data = std::make_unique<SkeletonData>();
};

}  // namespace skeleton
