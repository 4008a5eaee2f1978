#pragma once

#include <memory>

#include "engine/render/ForwardingRenderer.h"

namespace runner {

// The window's renderer, given once it is made, so the game can start before: the first scene's pictures
// decode on their threads while the window's GL context is made (5 ms of pictures beside 40 ms of
// context on a machine with no graphics card). Until then it draws nothing and keeps no textures, as the
// null renderer.
class LateRenderer : public engine::ForwardingRenderer {
public:
    LateRenderer();

    // From now on every call goes to screen.
    void attach(std::unique_ptr<engine::Renderer> screen) { setTarget(std::move(screen)); }
};

}  // namespace runner
