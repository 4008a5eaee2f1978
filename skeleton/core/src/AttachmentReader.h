#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JsonFields.h"
#include "skeleton/Attachment.h"
#include "skeleton/MeshAttachment.h"

namespace skeleton {

class Atlas;
class LogSink;
class Skin;

// Builds the attachments of skins. Linked meshes wait until every skin is read, then take their
// parent's shape.
class AttachmentReader {
public:
    // log may be null.
    AttachmentReader(const Atlas* atlas, float scale, size_t boneCount, LogSink* log)
        : m_atlas(atlas), m_scale(scale), m_boneCount(boneCount), m_log(log) {}

    // Adds the attachment to skin, unless it is of a kind this runtime skips (points) or its region is
    // missing from the atlas (logged). Throws MalformedSkeleton.
    void read(Skin& skin, size_t slot, const std::string& name, const json::Value& value);
    // findSkin("") is the default skin. Throws MalformedSkeleton when a parent is missing.
    void resolveLinkedMeshes(const std::function<Skin*(const std::string&)>& findSkin);

private:
    // The regions an attachment shows: one, or the frames of a sequence.
    struct Regions {
        std::vector<const AtlasRegion*> frames;
        bool isSequence = false;
        size_t setupFrame = 0;
    };
    using FrameMaker = std::function<std::unique_ptr<Attachment>(const AtlasRegion* region)>;

    struct LinkedMesh {
        Skin* skin;
        size_t slot;
        std::string name;
        std::string parent;
        std::string parentSkin;
        Regions regions;
        Color color;
        float width;
        float height;
        bool followsParentKeys;  // its parent's deform and sequence keys move it too
    };

    // The region named path, or a sequence's (path followed by each frame's number). False when the atlas
    // lacks one (logged); the regions are null without an atlas.
    bool findRegions(const std::string& path, const json::Value& value, Regions& regions) const;
    // One attachment of makeFrame's, or a sequence of one a frame.
    [[nodiscard]] std::unique_ptr<Attachment> assemble(const std::string& name, const Regions& regions,
                                                       const FrameMaker& makeFrame) const;
    // Reports a mesh that maps part of itself off its page.
    [[nodiscard]] std::unique_ptr<Attachment> mesh(const std::string& name, const AtlasRegion* region,
                                                   Color color, MeshGeometry geometry) const;
    [[nodiscard]] MeshGeometry readMeshGeometry(const json::Value& value) const;
    [[nodiscard]] std::unique_ptr<Attachment> readPath(const std::string& name,
                                                       const json::Value& value) const;
    [[nodiscard]] std::unique_ptr<Attachment> readClipping(const std::string& name,
                                                           const json::Value& value) const;
    // Paths, clips and bounding boxes have no uvs: they say how many points they have.
    [[nodiscard]] MeshGeometry readPoints(const json::Value& value) const;
    void readInfluences(const json::Value& vertices, size_t vertexCount, MeshGeometry& geometry) const;

    const Atlas* m_atlas;
    float m_scale;
    size_t m_boneCount;
    LogSink* m_log;
    std::vector<LinkedMesh> m_linkedMeshes;
};

}  // namespace skeleton
