#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "skeleton/Color.h"

namespace skeleton {

// A slot of the setup pose: which bone carries it, its colour and its attachment (empty for none).
struct SlotData {
    std::string name;
    size_t bone = 0;  // index in SkeletonData::bones()
    Color color;
    std::string attachmentName;
    engine::BlendMode blend = engine::BlendMode::Normal;
};

}  // namespace skeleton
