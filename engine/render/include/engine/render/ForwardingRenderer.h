#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

// Passes every call, and the engine's log, on to the renderer it wraps: the base of a wrapper that
// changes or watches a few calls, so a call added to Renderer reaches the wrapped one without each wrapper
// having to learn it.
class ForwardingRenderer : public Renderer {
public:
    explicit ForwardingRenderer(std::unique_ptr<Renderer> target);

    void setLog(Log* log) override;
    void drawFrame(const DrawList& list) override;
    bool drawOffscreen(const DrawList& list, int width, int height) override;
    std::vector<uint8_t> readOffscreen() override;
    std::vector<uint8_t> readFrame(int& width, int& height) override;
    bool prepareTextures(const DrawList& list, size_t byteBudget) override;
    bool holdTexture(uint64_t id) override;
    void releaseTexture(uint64_t id) override;
    void releaseUndrawnCopies() override;
    void endFrame() override;

protected:
    // From now on every call goes to target, which gets the log told so far.
    void setTarget(std::unique_ptr<Renderer> target);
    [[nodiscard]] Renderer& target() { return *m_target; }

private:
    std::unique_ptr<Renderer> m_target;
};

}  // namespace engine
