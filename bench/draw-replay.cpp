// draw-replay RECORDING [--frame-times FILE] [--check] [--levers]
// Replays what the game asked its renderer to draw in a window (pyjama-party --record-draws FILE) with
// plain SDL2, the straightforward way: every texture made before the first frame and filtered linearly,
// every draw one SDL_RenderGeometry call in the blend mode the game asked for, nothing skipped, at the
// game's own pace of 60 frames a second, in a window made as the program makes its own. Its frames are timed
// as the program's --frame-times times them (from a frame's start to its picture shown), so bench_replay
// can set the two side by side. --check compares the pictures the game kept in the recording with the
// replay's own of those frames, pixel by pixel, and prints what differs. --levers applies the game's own
// savings too, for information: draws wholly off the output left out, opaque rectangles unblended,
// unscaled ones on whole pixels sampled nearest.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/PictureArea.h"
#include "engine/sdl/SdlRenderer.h"
#include "replay/Replay.h"
#include "runner/DrawRecording.h"
#include "runner/FrameTimes.h"
#include "runner/WindowHost.h"
#include "runner/WindowSize.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kNoWindow = 3;

int fail(int code, const std::string& message) {
    std::fprintf(stderr, "draw-replay: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string recordingFile, frameTimesFile;
    bool check = false, levers = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else if (arg == "--levers")
            levers = true;
        else if (arg == "--frame-times" && i + 1 < argc)
            frameTimesFile = argv[++i];
        else if (recordingFile.empty() && !arg.starts_with("--"))
            recordingFile = arg;
        else
            return fail(kBadUsage, "usage: draw-replay RECORDING [--frame-times FILE] [--check] [--levers]");
    }
    if (recordingFile.empty())
        return fail(kBadUsage, "usage: draw-replay RECORDING [--frame-times FILE] [--check] [--levers]");
    std::string error;
    std::optional<runner::DrawRecording> recording = runner::DrawRecording::read(recordingFile, error);
    if (!recording)
        return fail(kBadUsage, error);
    // The game's window and renderer, made as the program makes them; the drawing is all SDL's own.
    runner::WindowOptions windowOptions;
    windowOptions.width = runner::kDesktopWidth;
    windowOptions.height = runner::kDesktopHeight;
    windowOptions.aspect = runner::kDesktopAspect;
    windowOptions.title = "draw-replay";
    const std::unique_ptr<runner::WindowHost> window = runner::WindowHost::open(windowOptions, error);
    if (!window)
        return fail(kNoWindow, "cannot open a window: " + error);
    const std::unique_ptr<engine::SdlRenderer> screen = engine::SdlRenderer::forWindow(window->window());
    if (!screen)
        return fail(kNoWindow, "cannot draw in the window");
    SDL_Renderer* renderer = screen->sdlRenderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    runner::FrameTimes times;
    replay::Replay replay(renderer, engine::PictureArea::within(w, h, runner::kDesktopAspect), levers);
    if (!replay.load(*recording, error))
        return fail(kBadUsage, recordingFile + ": " + error);
    recording.reset();
    const int differing = replay.play(times, check);
    if (!frameTimesFile.empty() && !times.write(frameTimesFile, error))
        return fail(kBadUsage, error);
    if (check)
        std::printf("%d of the pictures compared differ\n", differing);
    return 0;
}
