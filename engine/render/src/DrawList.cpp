#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr float kSparePixels = 1;

}  // namespace

void DrawList::add(DrawCommand command) {
    if (const auto* quad = std::get_if<TexturedQuad>(&command); quad && misses(quad->transform, quad->size))
        return;
    m_commands.push_back(std::move(command));
}

bool DrawList::misses(const AffineTransform& world, Size size) const {
    if (!m_area)
        return false;
    const Rect spared(m_area->minX() - kSparePixels, m_area->minY() - kSparePixels,
                      m_area->size.width + 2 * kSparePixels, m_area->size.height + 2 * kSparePixels);
    return !spared.intersectsRect(world.applyToRect({Vec2(), size}));
}

}  // namespace engine
