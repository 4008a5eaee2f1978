#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {
class SdlRenderer;
}

namespace soak {

// Every frame's draw list is built and handed over, but only pictures (and off-screen captures, such as
// the share button's) are put into pixels, as in a headless run of the runner: drawing every frame in
// software would slow the play down many times over.
class PictureRenderer : public engine::Renderer {
public:
    // Null when the software renderer cannot open.
    static std::unique_ptr<PictureRenderer> open(int width, int height);
    ~PictureRenderer() override;

    // The frames drawn while this is on are drawn in full.
    void setTakingPicture(bool taking) { m_takingPicture = taking; }

    void drawFrame(const engine::DrawList& list) override;
    bool drawOffscreen(const engine::DrawList& list, int width, int height) override;
    std::vector<uint8_t> readOffscreen() override;
    std::vector<uint8_t> readFrame(int& width, int& height) override;
    // The textures are the software renderer's, kept as the game's are.
    bool prepareTextures(const engine::DrawList& list, size_t byteBudget) override;
    bool holdTexture(uint64_t id) override;
    void releaseTexture(uint64_t id) override;
    void endFrame() override;

private:
    explicit PictureRenderer(std::unique_ptr<engine::SdlRenderer> pixels);

    std::unique_ptr<engine::SdlRenderer> m_pixels;
    bool m_takingPicture = false;
};

}  // namespace soak
