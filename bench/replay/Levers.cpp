#include "Levers.h"

#include <algorithm>
#include <cmath>

namespace replay {

namespace {

// Under the 1/256 of a texel that a GL sampler weighs by.
constexpr float kPixelTolerance = 1e-3f;

bool near(float a, float b) {
    return std::abs(a - b) < kPixelTolerance;
}

}  // namespace

bool isOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t alpha = 3; alpha < rgba.size(); alpha += 4)
        if (rgba[alpha] != 255)
            return false;
    return true;
}

void applyLevers(Draw& draw, const Texture* texture, int width, int height) {
    const auto [left, right] =
        std::minmax_element(draw.vertices.begin(), draw.vertices.end(),
                            [](auto& a, auto& b) { return a.position.x < b.position.x; });
    const auto [top, bottom] =
        std::minmax_element(draw.vertices.begin(), draw.vertices.end(),
                            [](auto& a, auto& b) { return a.position.y < b.position.y; });
    if (draw.vertices.empty() || right->position.x <= 0 || bottom->position.y <= 0 ||
        left->position.x >= static_cast<float>(width) || top->position.y >= static_cast<float>(height)) {
        draw.skipped = true;
        return;
    }
    const std::vector<SDL_Vertex>& v = draw.vertices;  // top left, top right, bottom left, bottom right
    const bool rectangle = v.size() == 4 && draw.indices == std::vector<int>{0, 1, 2, 2, 1, 3} &&
                           near(v[0].position.y, v[1].position.y) && near(v[2].position.y, v[3].position.y) &&
                           near(v[0].position.x, v[2].position.x) && near(v[1].position.x, v[3].position.x);
    if (!rectangle)
        return;
    const bool solid = std::all_of(v.begin(), v.end(), [](const SDL_Vertex& p) { return p.color.a == 255; });
    if (draw.blend == SDL_BLENDMODE_BLEND && solid && (!texture || texture->opaque))
        draw.blend = SDL_BLENDMODE_NONE;
    const auto whole = [](const SDL_FPoint& p) {
        return near(p.x, std::round(p.x)) && near(p.y, std::round(p.y));
    };
    draw.nearest = texture && whole(v[0].position) && whole(v[3].position) &&
                   near(std::abs(v[1].position.x - v[0].position.x),
                        std::abs(v[1].tex_coord.x - v[0].tex_coord.x) * static_cast<float>(texture->width)) &&
                   near(std::abs(v[2].position.y - v[0].position.y),
                        std::abs(v[2].tex_coord.y - v[0].tex_coord.y) * static_cast<float>(texture->height));
}

}  // namespace replay
