/*
 * Fills in the SDL image decoder and font backend where the caller set none of their own; the font
 * backend stays null if SDL_ttf does not start.
 */
#include "engine/sdl/SdlDecoders.h"

#include <memory>

#include "engine/sdl/SdlImageDecoder.h"
#include "engine/sdl/TtfFontBackend.h"

namespace engine {

EngineOptions withSdlDecoders(EngineOptions options) {
    if (!options.imageDecoder)
        options.imageDecoder = std::make_unique<SdlImageDecoder>();
    if (!options.fontBackend)
        options.fontBackend = TtfFontBackend::start();
    return options;
}

}  // namespace engine
