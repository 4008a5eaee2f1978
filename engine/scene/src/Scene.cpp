#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

}  // namespace engine
