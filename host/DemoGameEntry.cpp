/*
 * Plugs the engine demo into the program as its game.
 */
#include "runner/DemoGame.h"

namespace runner {

std::unique_ptr<GameEntry> makeGameEntry() {
    return std::make_unique<DemoGame>();
}

}  // namespace runner
