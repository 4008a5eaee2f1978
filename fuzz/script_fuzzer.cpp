// The runner's script parser on any text: either commands the player can take (times it can count in
// frames, points inside the window) or one error line and no command.
#include <cstdint>
#include <cstdlib>

#include "FuzzEngine.h"
#include "runner/Script.h"
#include "runner/ScriptPlayer.h"

namespace {

bool playable(const runner::ScriptCommand& command) {
    const auto inWindow = [](engine::Vec2 p) { return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768; };
    return runner::ScriptPlayer::framesIn(command.seconds) >= 0 && inWindow(command.point) &&
           inWindow(command.dragEnd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const runner::Script script = runner::Script::parse(FuzzEngine::text(data, size));
    if (!script.ok() && !script.commands.empty())
        std::abort();
    for (const runner::ScriptCommand& command : script.commands)
        if (!playable(command))
            std::abort();
    return 0;
}
