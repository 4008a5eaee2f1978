#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing: for headless runs that take no pictures.
class NullRenderer : public Renderer {
public:
    void drawFrame(const DrawList&) override {}
    bool drawOffscreen(const DrawList&, int, int) override { return false; }
    std::vector<uint8_t> readOffscreen() override { return {}; }
    std::vector<uint8_t> readFrame(int& width, int& height) override {
        width = height = 0;
        return {};
    }
};

}  // namespace engine
