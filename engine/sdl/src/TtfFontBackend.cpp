/*
 * Starts SDL_ttf, opens fonts from files mapped into memory and shuts the library down on
 * destruction. Fonts opened from the same path share one mapping through m_files.
 */
#include "engine/sdl/TtfFontBackend.h"

#include <SDL_ttf.h>

#include "MappedFile.h"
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
    std::shared_ptr<const MappedFile>& file = m_files[path];
    if (!file)
        file = MappedFile::open(path);
    SDL_RWops* source = file ? SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())) : nullptr;
    // The 1 makes SDL_ttf close source itself, also when opening fails.
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, size) : nullptr;
    if (!font) {
        // Fonts already open hold their own share of the mapping.
        m_files.erase(path);
        return nullptr;
    }
    return std::make_unique<TtfFont>(font, file);
}

}  // namespace engine
