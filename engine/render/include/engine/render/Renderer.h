#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Log;

// Puts draw lists on a screen or into pixels. The engine holds one; headless runs without pictures
// use the null one (NullRenderer), which draws nothing.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame of the running scene to the screen (or the off-screen surface headless).
    virtual void drawFrame(const DrawList& list) = 0;
    // Draws list into a transparent width x height picture whose design space is (0,0)-(width,height);
    // false when it cannot. It may be drawn later (a window draws it once its frame is shown, keeping the
    // list's images till then) and go on after that on a GL driver's threads: read at the next frame's
    // start, it costs no wait.
    virtual bool drawOffscreen(const DrawList& list, int width, int height) = 0;
    // The picture drawOffscreen drew last, as RGBA rows top to bottom with straight alpha; empty when
    // there is none or it was read already. The picture stays the renderer's until read.
    virtual std::vector<uint8_t> readOffscreen() = 0;
    // The last frame drawn by drawFrame, RGBA rows top to bottom at the output size; empty when none.
    virtual std::vector<uint8_t> readFrame(int& width, int& height) = 0;

    // Backends that keep their own copies of images (textures) say so through these; the others keep none.
    // Makes the missing copies of list's images, one after another until byteBudget bytes of pixels went
    // (at least one); true when every image of list that has pixels has its copy, so drawing list makes none.
    virtual bool prepareTextures(const DrawList& /*list*/, size_t /*byteBudget*/) { return true; }
    // Keeps the copy of image id, when there is one, until releaseTexture(id), however long it goes
    // undrawn; true when there is one, and so the image's own pixels are no longer needed.
    virtual bool holdTexture(uint64_t /*id*/) { return false; }
    virtual void releaseTexture(uint64_t /*id*/) {}
    // Lets go of the copies that are not an image's only one (not held) and that this frame did not draw:
    // after a scene change most are of images gone (a torn-down scene's labels), and would otherwise stay
    // until the budget wants their room. An image that keeps its pixels gets its copy again when drawn.
    virtual void releaseUndrawnCopies() {}
    // The end of every frame the game steps, drawn or not (headless runs draw only for pictures): which
    // copies were used longest ago is told in these frames.
    virtual void endFrame() {}

    // The log of the engine that holds the renderer, told by that engine: for what a backend cannot do.
    virtual void setLog(Log* log) { m_log = log; }

protected:
    // Null until an engine holds the renderer.
    [[nodiscard]] Log* log() const { return m_log; }

private:
    Log* m_log = nullptr;
};

}  // namespace engine
