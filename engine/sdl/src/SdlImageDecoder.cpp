#include "engine/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "SurfacePixels.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the header chunk: its length, its type, then width and height.
constexpr size_t kPngSizeEnd = 24;
// No picture of the game is larger than its screen; past this a file is no picture of ours, and its
// pixels (64 MB at the most) are never asked for.
constexpr uint32_t kMaxSide = 4096;

uint32_t bigEndian(const uint8_t* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

// The size the PNG header at the start of bytes declares; false, with the reason in error, when bytes
// start with no PNG header or it declares a picture of no size or too large a one.
bool readPngSize(const uint8_t* bytes, size_t size, int& width, int& height, std::string& error) {
    if (size < kPngSizeEnd || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes) ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        error = "corrupt: it is no PNG file";
        return false;
    }
    const uint32_t w = bigEndian(bytes + 16), h = bigEndian(bytes + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        error = "corrupt: it declares " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels, past the " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) +
                " a picture may have";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Whether every chunk lies whole within the bytes, up to the closing IEND. SDL_image hands libpng the bytes
// a read finds, however short, so a chunk claiming more than the file holds would be read on for a long
// time (11 MB of a 175-byte file took 40 s).
bool chunksFit(const uint8_t* bytes, size_t size, std::string& error) {
    constexpr size_t kChunkFrame = 12;  // length, type, CRC
    constexpr uint32_t kLongestChunk = 0x7fffffff;
    for (size_t at = kPngSignature.size(); at + kChunkFrame <= size;) {
        const uint32_t length = bigEndian(bytes + at);
        if (length > kLongestChunk || length > size - at - kChunkFrame) {
            error = "corrupt: a chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return true;
        at += kChunkFrame + length;
    }
    error = "corrupt: the file ends before its last chunk";
    return false;
}

}  // namespace

SdlImageDecoder::SdlImageDecoder() {
    // SDL_image readies its PNG reader on first use without a lock: ready it here, before any thread.
    IMG_Init(IMG_INIT_PNG);
}

RefPtr<Image> SdlImageDecoder::decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                      std::string& error) const {
    int declaredWidth = 0;
    int declaredHeight = 0;
    if (!readPngSize(bytes.data(), bytes.size(), declaredWidth, declaredHeight, error) ||
        !chunksFit(bytes.data(), bytes.size(), error))
        return {};
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The PNG reader alone: SDL_image's other readers go by what the bytes hold, whatever the name says.
    SDL_Surface* decoded = source ? IMG_LoadPNG_RW(source) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (!decoded) {
        error = std::string("corrupt: ") + IMG_GetError();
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
    std::string ignored;
    return readPngSize(start.data(), start.size(), width, height, ignored);
}

void SdlImageDecoder::threadEnds() const {
    // SDL keeps its error text per thread and frees it only for threads of its own making.
    SDL_TLSCleanup();
}

}  // namespace engine
