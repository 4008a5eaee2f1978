#include "engine/render/RecordingRenderer.h"

#include <variant>

#include "engine/render/Image.h"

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

bool RecordingRenderer::prepareTextures(const DrawList& list, size_t /*byteBudget*/) {
    m_lastPrepared.clear();
    for (const DrawCommand& command : list.commands()) {
        const Image* image = std::visit([](const auto& drawn) { return drawn.image; }, command);
        if (image && !image->pixels().empty())
            m_lastPrepared.push_back(image);
    }
    return true;
}

std::vector<uint8_t> RecordingRenderer::readFrame(int& width, int& height) {
    width = height = 0;
    return {};
}

}  // namespace engine
