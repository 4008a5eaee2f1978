#include "engine/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <utility>

#include "SurfacePixels.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the header chunk: its length, its type, then width and height.
constexpr size_t kPngSizeEnd = 24;
// Larger sides than this are no picture of ours; such a file is left to the decoder to refuse.
constexpr uint32_t kMaxSide = 1u << 15;

uint32_t bigEndian(const uint8_t* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

}  // namespace

SdlImageDecoder::SdlImageDecoder() {
    // SDL_image readies its PNG reader on first use without a lock: ready it here, before any thread.
    IMG_Init(IMG_INIT_PNG);
}

RefPtr<Image> SdlImageDecoder::decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                      std::string& error) const {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const std::string extension = std::filesystem::path(name).extension().string();
    SDL_Surface* decoded =
        source ? IMG_LoadTyped_RW(source, 1, extension.empty() ? nullptr : extension.c_str() + 1) : nullptr;
    if (!decoded) {
        error = IMG_GetError();
        return {};
    }
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels = SurfacePixels::takeRgba(decoded, width, height);
    if (pixels.empty()) {
        error = SDL_GetError();
        return {};
    }
    RefPtr<Image> image(new Image(name, width, height, std::move(pixels)));
    image->release();  // the RefPtr now holds the creator's reference alone
    return image;
}

bool SdlImageDecoder::readSize(const std::vector<uint8_t>& start, int& width, int& height) const {
    if (start.size() < kPngSizeEnd ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), start.begin()) ||
        std::memcmp(start.data() + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t w = bigEndian(start.data() + 16), h = bigEndian(start.data() + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

void SdlImageDecoder::threadEnds() const {
    // SDL keeps its error text per thread and frees it only for threads of its own making.
    SDL_TLSCleanup();
}

}  // namespace engine
