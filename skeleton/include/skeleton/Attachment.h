#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "skeleton/Color.h"

namespace skeleton {

class Skeleton;
class Slot;
struct AtlasRegion;

// Something a slot shows: textured triangles placed by bones (none for a path). The region belongs to the
// atlas the skeleton data was read with, which must outlive the attachment.
class Attachment {
public:
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    virtual ~Attachment() = default;

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const AtlasRegion* region() const { return m_region; }
    [[nodiscard]] const Color& color() const { return m_color; }
    // Page texture coordinates (v down), one a vertex.
    [[nodiscard]] const std::vector<engine::Vec2>& uvs() const { return m_uvs; }
    [[nodiscard]] const std::vector<uint16_t>& triangles() const { return m_triangles; }
    // Vertex positions in skeleton space for the slot's current pose, one a uv where it draws.
    virtual void computeWorldVertices(const Skeleton& skeleton, const Slot& slot,
                                      std::vector<engine::Vec2>& out) const = 0;

protected:
    Attachment(std::string name, const AtlasRegion* region, Color color);

    std::vector<engine::Vec2> m_uvs;
    std::vector<uint16_t> m_triangles;

private:
    std::string m_name;
    const AtlasRegion* m_region;  // not owned; may be null
    Color m_color;
};

}  // namespace skeleton
