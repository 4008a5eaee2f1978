#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// One finger. Locations are in design space (1024x768, y up); the view location is the window pixel.
struct Touch {
    int id = 0;
    Vec2 viewLocation;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

}  // namespace engine
