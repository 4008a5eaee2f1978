#include <SDL.h>

#include <iostream>

#include "runner/GameEntry.h"
#include "runner/Program.h"

int main(int argc, char** argv) {
    std::unique_ptr<runner::GameEntry> game = runner::makeGameEntry();
    const int code = runner::Program(*game, std::cout, std::cerr).run({argv + 1, argv + argc}, argv[0]);
    game.reset();
    // Lets SDL free what its subsystems leave behind (its D-Bus connection among them).
    SDL_Quit();
    return code;
}
