#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Levers.h"
#include "engine/render/PictureArea.h"
#include "runner/DrawRecording.h"

namespace runner {
class FrameTimes;
}

namespace replay {

using runner::DrawRecording;

// A recorded list placed on its output, in SDL's terms.
struct List {
    SDL_Texture* target = nullptr;  // null: the screen
    std::vector<Draw> draws;
};

// One turn of the game's window loop (DrawRecording::Frame), placed.
struct Frame {
    std::vector<std::pair<bool, List>> offscreen;  // read?, else the list drawn
    bool stepped = false;
    bool drawn = false;
    List screen;
    DrawRecording::Packed picture;  // the game's, of screen; none when 0 wide
};

// A recording's frames drawn with plain SDL2 on renderer, the screen's lists into area of its output: every
// texture and off-screen target made by load(), before the first frame; every draw one
// SDL_RenderGeometry call in the blend mode asked for, filtered linearly, nothing left out (unless levers:
// applyLevers). Owns the textures it makes, not the renderer.
class Replay {
public:
    Replay(SDL_Renderer* renderer, engine::PictureArea area, bool levers)
        : m_renderer(renderer), m_area(area), m_levers(levers) {}
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Makes every texture and off-screen target, and places every list; false, with error, on a texture
    // that cannot be had.
    bool load(DrawRecording& recording, std::string& error);

    // Plays every frame at 60 a second, timing the stepped ones into times; with check, compares the
    // recorded pictures and returns how many differ.
    int play(runner::FrameTimes& times, bool check);

private:
    bool makeTexture(const DrawRecording::Packed& packed, std::string& error);
    SDL_Texture* target(int width, int height);

    // Design space (y up) onto the output: the screen's picture area, or the whole off-screen picture.
    List placed(DrawRecording::List& recorded, bool offscreen);

    // The turn's off-screen work and screen, as the game's window does it: a picture asked for is drawn
    // once the frame is shown, or when read before that. False when the picture kept differs.
    bool show(const Frame& frame, bool check);

    void draw(const List& list);
    void useNearest(SDL_Texture* texture, bool nearest);
    void drawQueued();
    void readOffscreen();

    // The replay's picture against the game's, pixel by pixel.
    bool matches(const DrawRecording::Packed& picture);

    SDL_Renderer* m_renderer;
    engine::PictureArea m_area;
    bool m_levers;
    std::vector<Texture> m_textures;
    std::map<SDL_Texture*, bool> m_nearest;  // false: linear
    std::map<std::pair<int, int>, SDL_Texture*> m_targets;
    std::vector<Frame> m_frames;
    const List* m_queued = nullptr;
    SDL_Texture* m_drawnTarget = nullptr;  // drawn, not read yet
    size_t m_pictures = 0;
};

}  // namespace replay
