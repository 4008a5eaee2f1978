#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/services/FontBackend.h"

namespace engine {

class MappedFile;

// Opens TrueType and OpenType fonts with SDL2_ttf, which runs as long as the backend does (SDL_ttf counts
// nested starts, so several engines may live at once). Needs no display. Each file is mapped into memory
// once and its fonts of every size read their glyphs from there: read through the file, every glyph laid
// out cost a seek and a read, which made building a screen of text take milliseconds.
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

    // By path; shared with the fonts, which read them for as long as they are open.
    std::map<std::string, std::shared_ptr<const MappedFile>> m_files;
};

}  // namespace engine
