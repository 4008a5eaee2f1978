#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace engine {

// A copy that covers the whole screen and lets nothing under it show (a scene's background), drawn once
// into a picture of the screen's size and from then on copied pixel for pixel, unfiltered: a software GL
// otherwise filters every pixel of a stretched background again each frame. The copy's pixels depend on
// nothing drawn before it, so the picture stands for it for as long as the same copy is asked for. Only a
// copy that has stayed the same for kSteadyFrames screen frames gets a picture, not one that moves; and
// none while a scene comes in (frames that make over kCalmBytes of textures), whose pixels and textures
// are there at once: the picture would add to the most memory the game takes. One picture, of the last
// such copy; a screen frame without one, or a busy one, lets it go.
class Backdrop {
public:
    // What decides the copy's pixels, its texture's blend, colour and filter set as they are to be drawn.
    struct Copy {
        uint64_t imageId = 0;
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        SDL_FRect destination{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{};
        bool nearest = false;

        [[nodiscard]] bool operator==(const Copy& other) const;
    };

    static constexpr int kSteadyFrames = 30;
    static constexpr size_t kCalmBytes = size_t{1} << 20;

    explicit Backdrop(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Whether copy covers all of a screen of width x height pixels.
    [[nodiscard]] static bool covers(const Copy& copy, int width, int height);
    // Draws copy, which covers the screen, through the picture; false when it gets none (yet), or none can
    // be had: the copy is then still to be drawn.
    bool draw(const Copy& copy, int width, int height);
    // Textures of that many bytes were made.
    void texturesMade(size_t bytes) { m_bytesMadeThisFrame += bytes; }
    // Once a screen frame is drawn.
    void endScreenFrame();
    [[nodiscard]] size_t bytes() const;

private:
    // Of the copy seen, at its screen's size.
    bool paint();
    // The picture, and the frames the copy was seen.
    void forget();

    SDL_Renderer* m_renderer;
    SDL_Texture* m_picture = nullptr;  // of m_seen once painted
    Copy m_seen;                       // in every frame of the last m_steadyFrames
    int m_width = 0;                   // of the screen it was seen on
    int m_height = 0;
    int m_steadyFrames = 0;
    bool m_seenThisFrame = false;
    size_t m_bytesMadeThisFrame = 0;
};

}  // namespace engine
