// Preloaded into a program by bench_start: when its first SDL_RenderPresent returns, writes the moment
// (CLOCK_MONOTONIC, nanoseconds) to the file PP_FIRST_FRAME_MARK names and ends the process there, so the
// game and the bare window are timed at the same point, whichever build of the game it is.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

void writeMark(const char* file) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%lld\n",
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    const int out = open(file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0)
        return;
    const bool written = write(out, text, static_cast<size_t>(length)) == length;
    close(out);
    if (!written)
        unlink(file);
}

}  // namespace

extern "C" DECLSPEC void SDLCALL SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real)
        real(renderer);
    const char* file = std::getenv("PP_FIRST_FRAME_MARK");
    if (!file || !*file)
        return;
    writeMark(file);
    _exit(0);
}
