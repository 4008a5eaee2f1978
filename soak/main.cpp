/*
 * Runs one soak from the command line and returns its result as the exit code, or 2 for bad
 * options.
 */
#include <SDL.h>

#include <iostream>

#include "Soak.h"
#include "SoakOptions.h"

int main(int argc, char** argv) {
    std::string error;
    soak::SoakOptions options = soak::SoakOptions::parse({argv + 1, argv + argc}, error);
    if (!error.empty()) {
        std::cerr << "pyjama-soak: " << error << "\n" << soak::SoakOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << soak::SoakOptions::usage();
        return 0;
    }
    const int code = soak::Soak(std::move(options), std::cout, std::cerr).run();
    // The Soak was a temporary, already destroyed when SDL shuts down.
    SDL_Quit();
    return code;
}
