#include "AttachmentReader.h"

#include <algorithm>
#include <cstdint>

#include "skeleton/Atlas.h"
#include "skeleton/BoundingBoxAttachment.h"
#include "skeleton/ClippingAttachment.h"
#include "skeleton/LogSink.h"
#include "skeleton/PathAttachment.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/SequenceAttachment.h"
#include "skeleton/Skin.h"

namespace skeleton {

namespace {

std::vector<float> numbers(const json::Value& object, const char* name) {
    std::vector<float> values;
    if (const json::Value* array = json::member(object, name))
        for (const json::Value& item : json::requireArray(*array).GetArray())
            values.push_back(json::requireNumber(item));
    return values;
}

size_t requireIndex(float value, size_t limit) {
    if (value < 0 || value >= static_cast<float>(limit) ||
        value != static_cast<float>(static_cast<size_t>(value)))
        throw MalformedSkeleton("index out of range");
    return static_cast<size_t>(value);
}

// Far above the rounding of texture coordinates, far below a pixel of any page.
constexpr float kPageTolerance = 1e-5f;
// Far more frames than any sequence has; a count past it would only fill memory.
constexpr int kMostFrames = 10000;

}  // namespace

bool AttachmentReader::findRegions(const std::string& path, const json::Value& value,
                                   Regions& regions) const {
    const json::Value* sequence = json::member(value, "sequence");
    regions.isSequence = sequence != nullptr;
    std::vector<std::string> names;
    if (!sequence) {
        names.push_back(path);
    } else {
        const int count = json::integer(*sequence, "count", 0);
        if (count < 1 || count > kMostFrames)
            throw MalformedSkeleton("sequence count out of range");
        const int start = json::integer(*sequence, "start", 1);
        const int digits = json::integer(*sequence, "digits", 0);
        regions.setupFrame =
            static_cast<size_t>(std::clamp(json::integer(*sequence, "setup", 0), 0, count - 1));
        for (int frame = 0; frame < count; ++frame) {
            const std::string number = std::to_string(start + frame);
            const size_t padding =
                digits > static_cast<int>(number.size()) ? static_cast<size_t>(digits) - number.size() : 0;
            names.push_back(path + std::string(padding, '0') + number);
        }
    }
    regions.frames.clear();
    for (const std::string& name : names) {
        const AtlasRegion* region = m_atlas ? m_atlas->findRegion(name) : nullptr;
        if (m_atlas && !region) {
            if (m_log)
                m_log->line("Region not found in atlas: " + name);
            return false;
        }
        regions.frames.push_back(region);
    }
    return true;
}

std::unique_ptr<Attachment> AttachmentReader::assemble(const std::string& name, const Regions& regions,
                                                       const FrameMaker& makeFrame) const {
    std::vector<std::unique_ptr<Attachment>> frames;
    for (const AtlasRegion* region : regions.frames)
        frames.push_back(makeFrame(region));
    if (!regions.isSequence)
        return std::move(frames.front());
    return std::make_unique<SequenceAttachment>(name, std::move(frames), regions.setupFrame);
}

void AttachmentReader::read(Skin& skin, size_t slot, const std::string& name, const json::Value& value) {
    const std::string type = json::string(value, "type", "region");
    if (type == "path") {
        skin.add(slot, readPath(name, value));
        return;
    }
    if (type == "clipping") {
        skin.add(slot, readClipping(name, value));
        return;
    }
    if (type == "boundingbox") {
        skin.add(slot, std::make_unique<BoundingBoxAttachment>(name, readPoints(value)));
        return;
    }
    if (type != "region" && type != "mesh" && type != "linkedmesh")
        return;
    // The region is named by path, else by the attachment's own name, else by its key in the skin.
    Regions regions;
    if (!findRegions(json::string(value, "path", json::string(value, "name", name)), value, regions))
        return;
    const Color color = json::color(value, "color", Color{});
    if (type == "region") {
        const RegionPlacement placement{
            json::number(value, "x", 0) * m_scale,      json::number(value, "y", 0) * m_scale,
            json::number(value, "rotation", 0),         json::number(value, "scaleX", 1),
            json::number(value, "scaleY", 1),           json::number(value, "width", 32) * m_scale,
            json::number(value, "height", 32) * m_scale};
        skin.add(slot, assemble(name, regions, [&](const AtlasRegion* region) {
                     return std::make_unique<RegionAttachment>(name, region, color, placement);
                 }));
    } else if (type == "mesh") {
        const MeshGeometry geometry = readMeshGeometry(value);
        skin.add(slot, assemble(name, regions, [&](const AtlasRegion* region) {
                     return mesh(name, region, color, geometry);
                 }));
    } else {
        // 3.x names the switch "deform", 4.x "timelines".
        const bool follows = json::boolean(value, "deform", json::boolean(value, "timelines", true));
        m_linkedMeshes.push_back({&skin, slot, name, json::string(value, "parent", ""),
                                  json::string(value, "skin", ""), regions, color,
                                  json::number(value, "width", 0) * m_scale,
                                  json::number(value, "height", 0) * m_scale, follows});
    }
}

// A mesh over a region stripped of whitespace at the page's edge maps that whitespace off the page; the
// renderer leaves that part out, which is what it would show, but the artist may want to know.
std::unique_ptr<Attachment> AttachmentReader::mesh(const std::string& name, const AtlasRegion* region,
                                                   Color color, MeshGeometry geometry) const {
    auto made = std::make_unique<MeshAttachment>(name, region, color, std::move(geometry));
    const std::vector<Vec2>& uvs = made->uvs();
    const bool offPage = std::any_of(uvs.begin(), uvs.end(), [](Vec2 uv) {
        return uv.x < -kPageTolerance || uv.x > 1 + kPageTolerance || uv.y < -kPageTolerance ||
               uv.y > 1 + kPageTolerance;
    });
    if (offPage && m_log)
        m_log->line("Mesh " + name + " reaches past the edge of its atlas page: that part is not drawn");
    return made;
}

MeshGeometry AttachmentReader::readMeshGeometry(const json::Value& value) const {
    MeshGeometry geometry;
    const std::vector<float> uvs = numbers(value, "uvs");
    if (uvs.size() % 2 != 0)
        throw MalformedSkeleton("odd uvs");
    for (size_t i = 0; i < uvs.size(); i += 2)
        geometry.regionUVs.push_back({uvs[i], uvs[i + 1]});
    // Triangles hold 16-bit indices; a vertex past them cannot be reached.
    const size_t reachable = std::min<size_t>(geometry.vertexCount(), size_t{UINT16_MAX} + 1);
    for (float index : numbers(value, "triangles"))
        geometry.triangles.push_back(static_cast<uint16_t>(requireIndex(index, reachable)));
    if (geometry.triangles.size() % 3 != 0)
        throw MalformedSkeleton("triangles not in threes");
    geometry.hullLength = json::integer(value, "hull", 0);
    geometry.width = json::number(value, "width", 0) * m_scale;
    geometry.height = json::number(value, "height", 0) * m_scale;
    const json::Value* vertices = json::member(value, "vertices");
    if (!vertices)
        throw MalformedSkeleton("mesh without vertices");
    readInfluences(json::requireArray(*vertices), geometry.vertexCount(), geometry);
    return geometry;
}

std::unique_ptr<Attachment> AttachmentReader::readPath(const std::string& name,
                                                       const json::Value& value) const {
    PathShape shape;
    shape.closed = json::boolean(value, "closed", false);
    shape.constantSpeed = json::boolean(value, "constantSpeed", true);
    for (float length : numbers(value, "lengths"))
        shape.lengths.push_back(length * m_scale);
    return std::make_unique<PathAttachment>(name, json::color(value, "color", Color{}), std::move(shape),
                                            readPoints(value));
}

std::unique_ptr<Attachment> AttachmentReader::readClipping(const std::string& name,
                                                           const json::Value& value) const {
    return std::make_unique<ClippingAttachment>(name, json::string(value, "end", ""), readPoints(value));
}

MeshGeometry AttachmentReader::readPoints(const json::Value& value) const {
    const int vertexCount = json::integer(value, "vertexCount", 0);
    if (vertexCount < 0)
        throw MalformedSkeleton("negative vertex count");
    MeshGeometry points;
    if (const json::Value* vertices = json::member(value, "vertices"))
        readInfluences(json::requireArray(*vertices), static_cast<size_t>(vertexCount), points);
    return points;
}

// Unweighted: x, y a vertex. Weighted: a bone count a vertex, then bone index, x, y, weight for each.
void AttachmentReader::readInfluences(const json::Value& vertices, size_t vertexCount,
                                      MeshGeometry& geometry) const {
    std::vector<float> values;
    for (const json::Value& item : vertices.GetArray())
        values.push_back(json::requireNumber(item));
    if (values.size() == vertexCount * 2) {
        for (size_t i = 0; i < values.size(); i += 2)
            geometry.positions.push_back(Vec2{values[i], values[i + 1]} * m_scale);
        return;
    }
    size_t at = 0;
    const auto next = [&]() {
        if (at >= values.size())
            throw MalformedSkeleton("weighted vertices cut short");
        return values[at++];
    };
    for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
        const size_t count = requireIndex(next(), values.size());
        std::vector<BoneInfluence> influences;
        for (size_t i = 0; i < count; ++i) {
            const size_t bone = requireIndex(next(), m_boneCount);
            const float x = next();
            const float y = next();
            influences.push_back({bone, Vec2{x, y} * m_scale, next()});
        }
        geometry.influences.push_back(std::move(influences));
    }
    if (at != values.size())
        throw MalformedSkeleton("weighted vertices left over");
}

void AttachmentReader::resolveLinkedMeshes(const std::function<Skin*(const std::string&)>& findSkin) {
    // A linked mesh may hang on another linked mesh, so resolve in rounds until none is left.
    while (!m_linkedMeshes.empty()) {
        std::vector<LinkedMesh> waiting;
        for (LinkedMesh& linked : m_linkedMeshes) {
            const Skin* parentSkin = findSkin(linked.parentSkin);
            const Attachment* parent =
                parentSkin ? parentSkin->attachment(linked.slot, linked.parent) : nullptr;
            // A parent that is a sequence lends the shape of its frames.
            const auto* sequence = dynamic_cast<const SequenceAttachment*>(parent);
            const auto* shape = dynamic_cast<const MeshAttachment*>(sequence ? &sequence->frame(0) : parent);
            if (!shape) {
                waiting.push_back(linked);
                continue;
            }
            MeshGeometry geometry = shape->geometry();
            geometry.width = linked.width;
            geometry.height = linked.height;
            std::unique_ptr<Attachment> made = assemble(
                linked.name, linked.regions,
                [&](const AtlasRegion* region) { return mesh(linked.name, region, linked.color, geometry); });
            if (linked.followsParentKeys)
                made->followTimelinesOf(*parent);
            linked.skin->add(linked.slot, std::move(made));
        }
        if (waiting.size() == m_linkedMeshes.size())
            throw MalformedSkeleton("linked mesh without parent");
        m_linkedMeshes = std::move(waiting);
    }
}

}  // namespace skeleton
