#include "engine/render/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::drawFrame(const DrawList& list) {
    m_lastFrame = list;
    ++m_framesDrawn;
}

bool RecordingRenderer::drawOffscreen(const DrawList& list, int width, int height) {
    m_lastOffscreen = list;
    m_offscreenBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    return true;
}

std::vector<uint8_t> RecordingRenderer::readOffscreen() {
    return std::vector<uint8_t>(m_offscreenBytes, 0);
}

std::vector<uint8_t> RecordingRenderer::readFrame(int& width, int& height) {
    width = height = 0;
    return {};
}

}  // namespace engine
