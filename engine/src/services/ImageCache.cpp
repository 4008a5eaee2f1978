#include "engine/services/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/services/FileLookup.h"

namespace engine {

namespace {

// Tightly packed rows: SDL pads each row to its pitch.
std::vector<uint8_t> packedPixels(const SDL_Surface& surface) {
    const size_t rowBytes = static_cast<size_t>(surface.w) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(surface.h));
    const auto* source = static_cast<const uint8_t*>(surface.pixels);
    for (int row = 0; row < surface.h; ++row)
        std::memcpy(pixels.data() + rowBytes * static_cast<size_t>(row),
                    source + static_cast<ptrdiff_t>(surface.pitch) * row, rowBytes);
    return pixels;
}

// SDL_PIXELFORMAT_RGBA32 is the byte order R, G, B, A on every machine.
SDL_Surface* decodedRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

}  // namespace

ImageCache::ImageCache(FileLookup& files, EventHub& events, Log& log)
    : m_files(files), m_events(events), m_log(log) {}

Image* ImageCache::image(const std::string& file) {
    if (auto cached = m_images.find(file); cached != m_images.end())
        return cached->second.get();
    RefPtr<Image> fresh = decoded(file);
    if (!fresh) {
        reportMissing(file);
        return nullptr;
    }
    return m_images.emplace(file, std::move(fresh)).first->second.get();
}

Image* ImageCache::cached(const std::string& name) const {
    const auto found = m_images.find(name);
    return found == m_images.end() ? nullptr : found->second.get();
}

void ImageCache::addImage(const std::string& name, Image* image) {
    if (image)
        m_images[name] = image;
}

void ImageCache::removeUnusedImages() {
    std::erase_if(m_images, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

RefPtr<Image> ImageCache::decoded(const std::string& file) const {
    const std::string path = m_files.fullPath(file);
    if (path.empty())
        return {};
    SDL_Surface* surface = decodedRgba(path);
    if (!surface)
        return {};
    SDL_LockSurface(surface);
    RefPtr<Image> image(new Image(file, surface->w, surface->h, packedPixels(*surface)));
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    image->release();  // the RefPtr now holds the creator's reference alone
    return image;
}

void ImageCache::reportMissing(const std::string& file) {
    if (!m_reported.insert(file).second)
        return;
    const std::string path = m_files.fullPath(file);
    if (path.empty())
        m_log.debug("Image \"%s\" is missing", file.c_str());
    else
        m_log.debug("Image \"%s\" (%s) is unreadable: %s", file.c_str(), path.c_str(), IMG_GetError());
    m_events.emit({"missing", {{"kind", std::string("image")}, {"file", file}}});
}

}  // namespace engine
