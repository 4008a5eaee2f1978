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

void PictureRenderer::drawFrame(const engine::DrawList& list) {
    if (m_takingPicture)
        ForwardingRenderer::drawFrame(list);
}

}  // namespace soak
