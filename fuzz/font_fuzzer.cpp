// The font backend on any file: a font it opens measures and draws text of every kind without a fault, and
// a picture it draws has the pixels its size says.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzEngine.h"
#include "engine/sdl/TtfFontBackend.h"
#include "engine/services/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = FuzzEngine::folder() + "/fuzz.ttf";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A backend of its own for each file: it keeps every file it mapped under its path.
    std::unique_ptr<engine::TtfFontBackend> backend = engine::TtfFontBackend::start();
    if (!backend)
        std::abort();
    const std::unique_ptr<engine::Font> font = backend->open(path, 24);
    if (!font)
        return 0;
    (void)font->familyName();
    (void)font->lineSkip();
    (void)font->height();
    const std::string texts[] = {"Pyjama Party",
                                 "M\xc3\xa4"
                                 "dchen \xe2\x9c\xa8 \xf0\x9f\x98\x80",
                                 "broken \xff\xe2\x82 text", std::string(300, 'W')};
    for (const std::string& text : texts) {
        (void)font->width(text);
        const engine::TextPicture picture = font->draw(text, {255, 255, 255, 255});
        if (picture.rgba.size() !=
            static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4)
            std::abort();
    }
    return 0;
}
