#include "engine/services/ImageCache.h"

#include <optional>
#include <utility>

#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/services/FileLookup.h"

namespace engine {

ImageCache::ImageCache(std::unique_ptr<ImageDecoder> decoder, FileLookup& files, EventHub& events, Log& log)
    : m_decoder(std::move(decoder)), m_files(files), m_events(events), m_log(log) {}

Image* ImageCache::image(const std::string& file) {
    if (auto cached = m_images.find(file); cached != m_images.end())
        return cached->second.get();
    std::string error;
    RefPtr<Image> fresh = decoded(file, error);
    if (!fresh) {
        reportMissing(file, error);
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

RefPtr<Image> ImageCache::decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                 std::string& error) const {
    if (!m_decoder) {
        error = "no image decoder";
        return {};
    }
    return m_decoder->decode(bytes, name, error);
}

RefPtr<Image> ImageCache::decoded(const std::string& file, std::string& error) const {
    // Reads and decodes on the calling thread, which waits for it.
    const std::optional<std::vector<uint8_t>> bytes = m_files.readBytes(file);
    if (!bytes) {
        error = "cannot be read";
        return {};
    }
    return decode(*bytes, file, error);
}

void ImageCache::reportMissing(const std::string& file, const std::string& error) {
    if (!m_reported.insert(file).second)
        return;
    const std::string path = m_files.fullPath(file);
    if (path.empty())
        m_log.debug("Image \"%s\" is missing", file.c_str());
    else
        m_log.debug("Image \"%s\" (%s) is unreadable: %s", file.c_str(), path.c_str(), error.c_str());
    m_events.emit({"missing", {{"kind", std::string("image")}, {"file", file}}});
}

}  // namespace engine
