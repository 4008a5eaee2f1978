#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// For tests: draws nothing, keeps a copy of the last frame's draw list and of the last off-screen one. The
// quads' images are not owned and may be gone once the frame is over: compare them by address only. An
// off-screen picture reads back transparent, of the size asked for, so that it can be saved.
class RecordingRenderer : public Renderer {
public:
    void drawFrame(const DrawList& list) override;
    bool drawOffscreen(const DrawList& list, int width, int height) override;
    std::vector<uint8_t> readOffscreen() override;
    std::vector<uint8_t> readFrame(int& width, int& height) override;
    // Makes no texture: records the images of list that have their pixels.
    bool prepareTextures(const DrawList& list, size_t byteBudget) override;
    void releaseUndrawnCopies() override { ++m_undrawnCopiesReleases; }

    [[nodiscard]] const DrawList& lastFrame() const { return m_lastFrame; }
    [[nodiscard]] size_t framesDrawn() const { return m_framesDrawn; }
    [[nodiscard]] const DrawList& lastOffscreen() const { return m_lastOffscreen; }
    // Of the last prepareTextures(), as addresses only.
    [[nodiscard]] const std::vector<const Image*>& lastPrepared() const { return m_lastPrepared; }
    [[nodiscard]] size_t undrawnCopiesReleases() const { return m_undrawnCopiesReleases; }

private:
    DrawList m_lastFrame;
    DrawList m_lastOffscreen;
    size_t m_offscreenBytes = 0;
    size_t m_framesDrawn = 0;
    std::vector<const Image*> m_lastPrepared;
    size_t m_undrawnCopiesReleases = 0;
};

}  // namespace engine
