#pragma once

#include <memory>

#include "engine/services/FontBackend.h"

namespace engine {

// Opens TrueType and OpenType fonts with SDL2_ttf, which runs as long as the backend does (SDL_ttf counts
// nested starts, so several engines may live at once). Needs no display.
class TtfFontBackend : public FontBackend {
public:
    // Null when SDL_ttf does not start.
    [[nodiscard]] static std::unique_ptr<TtfFontBackend> start();
    ~TtfFontBackend() override;
    TtfFontBackend(const TtfFontBackend&) = delete;
    TtfFontBackend& operator=(const TtfFontBackend&) = delete;

    // Every font it opened must be closed before the backend goes.
    [[nodiscard]] std::unique_ptr<Font> open(const std::string& path, int size) override;

private:
    TtfFontBackend() = default;
};

}  // namespace engine
