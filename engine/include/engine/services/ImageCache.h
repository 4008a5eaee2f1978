#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"

namespace engine {

class EventHub;
class FileLookup;
class Log;

// Owns decoded images by file name: it holds one reference to each, and whoever shows one (a sprite, a
// particle system) holds its own. Files are found through the file lookup and decoded by the cache's
// decoder (null: none decodes). Main thread only.
class ImageCache {
public:
    ImageCache(std::unique_ptr<ImageDecoder> decoder, FileLookup& files, EventHub& events, Log& log);
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The image of file, decoded on first use and kept. Null for a missing or unreadable file, reported
    // once per file with a log line and the event "missing" {"kind": "image", "file"}; a later call tries
    // the file again, so a file that appears (a new search path) is found.
    [[nodiscard]] Image* image(const std::string& file);
    // The image kept under name, or null; never reads a file, never reports.
    [[nodiscard]] Image* cached(const std::string& name) const;
    // Keeps a generated image under name, in place of any image of that name; null is ignored.
    void addImage(const std::string& name, Image* image);
    // Drops the images nothing but the cache holds.
    void removeUnusedImages();
    [[nodiscard]] size_t size() const { return m_images.size(); }
    // A picture that is no file (one embedded in another file), decoded by the cache's decoder and not
    // kept. Null, with the reason in error, when it does not decode.
    [[nodiscard]] RefPtr<Image> decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                       std::string& error) const;

private:
    [[nodiscard]] RefPtr<Image> decoded(const std::string& file, std::string& error) const;
    void reportMissing(const std::string& file, const std::string& error);

    std::unique_ptr<ImageDecoder> m_decoder;
    FileLookup& m_files;
    EventHub& m_events;
    Log& m_log;
    std::map<std::string, RefPtr<Image>> m_images;
    std::set<std::string> m_reported;
};

}  // namespace engine
