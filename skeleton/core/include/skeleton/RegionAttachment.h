#pragma once

#include <array>

#include "skeleton/Attachment.h"

namespace skeleton {

// Where a region attachment's image sits on its bone.
struct RegionPlacement {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float width = 0;
    float height = 0;
};

// A rectangle of an atlas region on the slot's bone; whitespace stripped by the packer is kept out of it.
class RegionAttachment : public Attachment {
public:
    RegionAttachment(std::string name, const AtlasRegion* region, Color color,
                     const RegionPlacement& placement);

    void computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                              std::vector<Vec2>& out) const override;

private:
    // Bottom-left, top-left, top-right, bottom-right, in bone space.
    std::array<Vec2, 4> m_corners;
};

}  // namespace skeleton
