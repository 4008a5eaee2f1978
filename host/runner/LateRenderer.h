#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace runner {

// The window's renderer, given once it is made, so the game can start before: the first scene's pictures
// decode on their threads while the window's GL context is made (5 ms of pictures beside 40 ms of
// context on a machine with no graphics card). Until then it draws nothing and keeps no textures, as the
// null renderer.
class LateRenderer : public engine::Renderer {
public:
    // From now on every call goes to screen.
    void attach(std::unique_ptr<engine::Renderer> screen);

    void drawFrame(const engine::DrawList& list) override;
    bool drawOffscreen(const engine::DrawList& list, int width, int height) override;
    std::vector<uint8_t> readOffscreen() override;
    std::vector<uint8_t> readFrame(int& width, int& height) override;
    bool prepareTextures(const engine::DrawList& list, size_t byteBudget) override;
    bool holdTexture(uint64_t id) override;
    void releaseTexture(uint64_t id) override;
    void endFrame() override;

private:
    std::unique_ptr<engine::Renderer> m_screen;
};

}  // namespace runner
