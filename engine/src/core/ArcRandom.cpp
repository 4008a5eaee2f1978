#include "engine/core/ArcRandom.h"

#include <cstdlib>

namespace engine {

uint32_t ArcRandom::next() {
    return arc4random();
}

}  // namespace engine
