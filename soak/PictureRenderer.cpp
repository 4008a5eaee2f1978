#include "PictureRenderer.h"

#include "engine/sdl/SdlRenderer.h"

namespace soak {

std::unique_ptr<PictureRenderer> PictureRenderer::open(int width, int height) {
    // Without a budget the renderer keeps no texture the game does not hold: the live heap then shows what
    // the game holds, not how far a cache of copies has filled.
    engine::SdlRendererOptions options;
    options.textureBudgetBytes = 0;
    std::unique_ptr<engine::SdlRenderer> pixels = engine::SdlRenderer::headless(width, height, options);
    if (!pixels)
        return nullptr;
    return std::unique_ptr<PictureRenderer>(new PictureRenderer(std::move(pixels)));
}

PictureRenderer::PictureRenderer(std::unique_ptr<engine::SdlRenderer> pixels) : m_pixels(std::move(pixels)) {}

PictureRenderer::~PictureRenderer() = default;

void PictureRenderer::drawFrame(const engine::DrawList& list) {
    if (m_takingPicture)
        m_pixels->drawFrame(list);
}

bool PictureRenderer::drawOffscreen(const engine::DrawList& list, int width, int height) {
    return m_pixels->drawOffscreen(list, width, height);
}

std::vector<uint8_t> PictureRenderer::readOffscreen() {
    return m_pixels->readOffscreen();
}

std::vector<uint8_t> PictureRenderer::readFrame(int& width, int& height) {
    return m_pixels->readFrame(width, height);
}

bool PictureRenderer::prepareTextures(const engine::DrawList& list, size_t byteBudget) {
    return m_pixels->prepareTextures(list, byteBudget);
}

bool PictureRenderer::holdTexture(uint64_t id) {
    return m_pixels->holdTexture(id);
}

void PictureRenderer::releaseTexture(uint64_t id) {
    m_pixels->releaseTexture(id);
}

void PictureRenderer::endFrame() {
    m_pixels->endFrame();
}

}  // namespace soak
