#include "engine/scene/Layer.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

}  // namespace engine
