#include "runner/LateRenderer.h"

#include <utility>

namespace runner {

void LateRenderer::attach(std::unique_ptr<engine::Renderer> screen) {
    m_screen = std::move(screen);
    if (m_screen)
        m_screen->setLog(log());
}

void LateRenderer::drawFrame(const engine::DrawList& list) {
    if (m_screen)
        m_screen->drawFrame(list);
}

bool LateRenderer::drawOffscreen(const engine::DrawList& list, int width, int height) {
    return m_screen && m_screen->drawOffscreen(list, width, height);
}

std::vector<uint8_t> LateRenderer::readOffscreen() {
    return m_screen ? m_screen->readOffscreen() : std::vector<uint8_t>{};
}

std::vector<uint8_t> LateRenderer::readFrame(int& width, int& height) {
    if (m_screen)
        return m_screen->readFrame(width, height);
    width = 0;
    height = 0;
    return {};
}

bool LateRenderer::prepareTextures(const engine::DrawList& list, size_t byteBudget) {
    return !m_screen || m_screen->prepareTextures(list, byteBudget);
}

bool LateRenderer::holdTexture(uint64_t id) {
    return m_screen && m_screen->holdTexture(id);
}

void LateRenderer::releaseTexture(uint64_t id) {
    if (m_screen)
        m_screen->releaseTexture(id);
}

void LateRenderer::endFrame() {
    if (m_screen)
        m_screen->endFrame();
}

}  // namespace runner
