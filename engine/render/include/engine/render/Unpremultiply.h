#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Turns RGBA pixels whose colours are multiplied by their alpha back into straight ones, in place.
// Fully transparent pixels keep whatever colour they hold: there is none to recover.
void unpremultiply(std::vector<uint8_t>& rgba);

}  // namespace engine
