#include "engine/render/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::drawFrame(const DrawList& list) {
    m_lastFrame = list;
    ++m_framesDrawn;
}

bool RecordingRenderer::drawOffscreen(const DrawList& list, int, int) {
    m_lastOffscreen = list;
    return true;
}

std::vector<uint8_t> RecordingRenderer::readFrame(int& width, int& height) {
    width = height = 0;
    return {};
}

}  // namespace engine
