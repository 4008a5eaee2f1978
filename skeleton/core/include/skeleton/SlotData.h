#pragma once

#include <optional>
#include <string>

#include "skeleton/BlendMode.h"
#include "skeleton/Color.h"

namespace skeleton {

// A slot of the setup pose: which bone carries it, its colours and its attachment (empty for none).
struct SlotData {
    std::string name;
    size_t bone = 0;  // index in SkeletonData::bones()
    Color color;
    // Tint black: what black in the attachments' images becomes (alpha unused); none for black.
    std::optional<Color> dark;
    std::string attachmentName;
    BlendMode blend = BlendMode::Normal;
};

}  // namespace skeleton
