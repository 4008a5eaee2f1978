#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Puts draw lists on a screen or into pixels. The engine holds one; headless runs without pictures
// use the recording one, which draws nothing.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame of the running scene to the screen (or the off-screen surface headless).
    virtual void drawFrame(const DrawList& list) = 0;
    // Draws list into a transparent width x height picture whose design space is (0,0)-(width,height);
    // returns RGBA rows top to bottom, empty when it cannot.
    virtual std::vector<uint8_t> drawOffscreen(const DrawList& list, int width, int height) = 0;
    // The last frame drawn by drawFrame, RGBA rows top to bottom at the output size; empty when none.
    virtual std::vector<uint8_t> readFrame(int& width, int& height) = 0;
};

}  // namespace engine
