#include "engine/render/ForwardingRenderer.h"

#include <utility>

namespace engine {

ForwardingRenderer::ForwardingRenderer(std::unique_ptr<Renderer> target) : m_target(std::move(target)) {}

void ForwardingRenderer::setTarget(std::unique_ptr<Renderer> target) {
    m_target = std::move(target);
    m_target->setLog(log());
}

void ForwardingRenderer::setLog(Log* log) {
    Renderer::setLog(log);
    m_target->setLog(log);
}

void ForwardingRenderer::drawFrame(const DrawList& list) {
    m_target->drawFrame(list);
}

bool ForwardingRenderer::drawOffscreen(const DrawList& list, int width, int height) {
    return m_target->drawOffscreen(list, width, height);
}

std::vector<uint8_t> ForwardingRenderer::readOffscreen() {
    return m_target->readOffscreen();
}

std::vector<uint8_t> ForwardingRenderer::readFrame(int& width, int& height) {
    return m_target->readFrame(width, height);
}

bool ForwardingRenderer::prepareTextures(const DrawList& list, size_t byteBudget) {
    return m_target->prepareTextures(list, byteBudget);
}

bool ForwardingRenderer::holdTexture(uint64_t id) {
    return m_target->holdTexture(id);
}

void ForwardingRenderer::releaseTexture(uint64_t id) {
    m_target->releaseTexture(id);
}

void ForwardingRenderer::releaseUndrawnCopies() {
    m_target->releaseUndrawnCopies();
}

void ForwardingRenderer::endFrame() {
    m_target->endFrame();
}

}  // namespace engine
