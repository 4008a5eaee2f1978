#include <iostream>

#include "runner/GameEntry.h"
#include "runner/Program.h"

int main(int argc, char** argv) {
    std::unique_ptr<runner::GameEntry> game = runner::makeGameEntry();
    runner::Program program(*game, std::cout, std::cerr);
    return program.run(std::vector<std::string>(argv + 1, argv + argc), argv[0]);
}
