#include "engine/sdl/Backdrop.h"

#include <tuple>
#include <utility>

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

auto fieldsOf(const SDL_Rect& r) {
    return std::tie(r.x, r.y, r.w, r.h);
}
auto fieldsOf(const SDL_FRect& r) {
    return std::tie(r.x, r.y, r.w, r.h);
}
auto fieldsOf(const SDL_Color& c) {
    return std::tie(c.r, c.g, c.b, c.a);
}

}  // namespace

bool Backdrop::Copy::operator==(const Copy& other) const {
    return imageId == other.imageId && texture == other.texture && fieldsOf(source) == fieldsOf(other.source) &&
           fieldsOf(destination) == fieldsOf(other.destination) && flip == other.flip &&
           fieldsOf(color) == fieldsOf(other.color) && nearest == other.nearest;
}

Backdrop::~Backdrop() {
    forget();
}

bool Backdrop::covers(const Copy& copy, int width, int height) {
    const SDL_FRect& d = copy.destination;
    return d.x <= 0 && d.y <= 0 && d.x + d.w >= static_cast<float>(width) &&
           d.y + d.h >= static_cast<float>(height);
}

bool Backdrop::draw(const Copy& copy, int width, int height) {
    m_seenThisFrame = true;
    if (!(copy == m_seen) || width != m_width || height != m_height) {
        forget();
        m_seen = copy;
        m_width = width;
        m_height = height;
    }
    if (!m_picture && (++m_steadyFrames < kSteadyFrames || !paint()))
        return false;
    const SDL_Rect whole{0, 0, width, height};
    return SDL_RenderCopy(m_renderer, m_picture, nullptr, &whole) == 0;
}

bool Backdrop::paint() {
    m_picture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m_width, m_height);
    // The screen's viewport comes back with the screen: SDL keeps one for it apart from a target's.
    if (!m_picture || SDL_SetRenderTarget(m_renderer, m_picture) != 0) {
        forget();
        return false;
    }
    const SDL_FPoint corner{0, 0};
    const bool painted = SDL_RenderCopyExF(m_renderer, m_seen.texture, &m_seen.source, &m_seen.destination, 0,
                                           &corner, m_seen.flip) == 0;
    SDL_SetRenderTarget(m_renderer, nullptr);
    if (!painted) {
        forget();
        return false;
    }
    // Pixel for pixel: nearest sampling and no blending give back exactly what was painted.
    SDL_SetTextureScaleMode(m_picture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(m_picture, SDL_BLENDMODE_NONE);
    return true;
}

void Backdrop::endScreenFrame() {
    const bool busy = std::exchange(m_bytesMadeThisFrame, 0) > kCalmBytes;
    if (!std::exchange(m_seenThisFrame, false) || busy) {
        forget();
        m_seen = {};
    }
}

size_t Backdrop::bytes() const {
    return m_picture ? static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * kBytesPerPixel : 0;
}

void Backdrop::forget() {
    if (m_picture)
        SDL_DestroyTexture(m_picture);
    m_picture = nullptr;
    m_steadyFrames = 0;
}

}  // namespace engine
