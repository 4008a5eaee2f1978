#pragma once

#include "engine/Engine.h"

namespace engine {

// options with the SDL decoders where it has none: images through SDL2_image, fonts and text through
// SDL2_ttf. The renderer and the sound device stay the host's choice.
[[nodiscard]] EngineOptions withSdlDecoders(EngineOptions options);

}  // namespace engine
