#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace replay {

struct Draw {
    SDL_Texture* texture = nullptr;  // null: a fill
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // With --levers only: left out, or sampled nearest.
    bool skipped = false;
    bool nearest = false;
};

struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel
};

bool isOpaque(const std::vector<uint8_t>& rgba);
// The game's own savings, for comparison: a draw wholly off the width x height output is left out; an
// axis-aligned rectangle of full opacity over opaque pixels (or a fill) is drawn unblended; one drawn
// unscaled on whole pixels is sampled nearest.
void applyLevers(Draw& draw, const Texture* texture, int width, int height);

}  // namespace replay
