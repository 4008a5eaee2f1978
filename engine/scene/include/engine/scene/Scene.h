#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows: the whole design area (1024 x 768), anchored at its centre and
// placed by its bottom-left corner.
class Scene : public Node {
public:
    Scene() { coverDesignArea(); }
    static Scene* create();
};

}  // namespace engine
