#include "engine/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <utility>

#include "SurfacePixels.h"

namespace engine {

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

}  // namespace engine
