#include <SDL.h>

#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "runner/GameEntry.h"
#include "runner/Program.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pixel buffers of some megabytes come and go with every scene, many of them made on the decoding
    // threads: taken from the system and given back whole, they never pile up in the allocator's arenas.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::unique_ptr<runner::GameEntry> game = runner::makeGameEntry();
    const int code = runner::Program(*game, std::cout, std::cerr).run({argv + 1, argv + argc}, argv[0]);
    game.reset();
    // Lets SDL free what its subsystems leave behind (its D-Bus connection among them).
    SDL_Quit();
    return code;
}
