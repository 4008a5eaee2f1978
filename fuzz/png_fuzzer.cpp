// The image decoder on any bytes, as a picture file or one embedded in a particle file: a picture it gives
// is within the size it allows, with the pixels its size says, and the size its header reads is the size
// it decodes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/services/ImageCache.h"

namespace {

constexpr int kMaxSide = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine::get();
    static const engine::SdlImageDecoder decoder;
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    const engine::RefPtr<engine::Image> image = decoder.decode(bytes, "fuzz.png", error);
    int width = 0, height = 0;
    const std::vector<uint8_t> start(data, data + std::min(size, engine::ImageDecoder::kHeaderBytes));
    const bool sized = decoder.readSize(start, width, height);
    if (!image) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (image->width() < 1 || image->height() < 1 || image->width() > kMaxSide ||
        image->height() > kMaxSide ||
        image->pixels().size() !=
            static_cast<size_t>(image->width()) * static_cast<size_t>(image->height()) * 4)
        std::abort();
    if (!sized || width != image->width() || height != image->height())
        std::abort();
    return 0;
}
