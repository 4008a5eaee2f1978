#include "engine/sdl/TtfFontBackend.h"

#include <SDL_ttf.h>

#include "TtfFont.h"

namespace engine {

std::unique_ptr<TtfFontBackend> TtfFontBackend::start() {
    if (TTF_Init() != 0)
        return nullptr;
    return std::unique_ptr<TtfFontBackend>(new TtfFontBackend());
}

TtfFontBackend::~TtfFontBackend() {
    TTF_Quit();
}

std::unique_ptr<Font> TtfFontBackend::open(const std::string& path, int size) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    return font ? std::make_unique<TtfFont>(font) : nullptr;
}

}  // namespace engine
