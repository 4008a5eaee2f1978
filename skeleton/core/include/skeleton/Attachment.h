#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "skeleton/Color.h"
#include "skeleton/Vec2.h"

namespace skeleton {

class Bone;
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
    [[nodiscard]] const std::vector<Vec2>& uvs() const { return m_uvs; }
    [[nodiscard]] const std::vector<uint16_t>& triangles() const { return m_triangles; }
    // Vertex positions in skeleton space for the slot's current pose (bones: the skeleton's), one a uv
    // where it draws.
    virtual void computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                                      std::vector<Vec2>& out) const = 0;

    // How many vertex offsets deform keys may set (see Slot::deform()); 0 for attachments they cannot move.
    [[nodiscard]] virtual size_t deformableCount() const { return 0; }
    // The attachment whose deform and sequence keys this one follows: itself, or a linked mesh's parent.
    [[nodiscard]] const Attachment& timelineAttachment() const {
        return m_timelineAttachment ? *m_timelineAttachment : *this;
    }
    // What the slot shows of this attachment: a sequence's current frame, else the attachment itself.
    [[nodiscard]] virtual const Attachment& shownBy(const Slot& /*slot*/) const { return *this; }
    // Makes this follow parent's deform and sequence keys; parent must outlive it (both belong to the same
    // skeleton data).
    void followTimelinesOf(const Attachment& parent) { m_timelineAttachment = &parent.timelineAttachment(); }

protected:
    Attachment(std::string name, const AtlasRegion* region, Color color);

    std::vector<Vec2> m_uvs;
    std::vector<uint16_t> m_triangles;

private:
    std::string m_name;
    const AtlasRegion* m_region;  // not owned; may be null
    Color m_color;
    const Attachment* m_timelineAttachment = nullptr;  // null: itself
};

}  // namespace skeleton
