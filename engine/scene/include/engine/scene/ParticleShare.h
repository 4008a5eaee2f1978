#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// What the particle systems of one engine share.
struct ParticleShare {
    // The soft white disc a system draws when its file gives no image; made when first needed.
    RefPtr<Image> softDisc;
    // The systems made so far: each one's count seeds its own random numbers, which are never the game's.
    uint64_t systemsMade = 0;
};

}  // namespace engine
