#include "engine/services/ImageCache.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>
#include <variant>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/services/FileLookup.h"

#include "DecodingThreads.h"

namespace engine {

namespace {

// The cores this process may run on: fewer than the machine has where it is pinned to some, as a
// container or taskset does.
unsigned usableCores() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
#endif
    return std::thread::hardware_concurrency();
}

// Leaves a core to the main thread where there are few.
unsigned decodingThreads() {
    return std::clamp(usableCores(), 2u, 4u) - 1;
}

// The first bytes of the file at path, for a decoder to read a size from; fewer for a shorter file.
std::vector<uint8_t> startOf(const std::string& path) {
    std::vector<uint8_t> start(ImageDecoder::kHeaderBytes);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return start;
}

}  // namespace

struct ImageCache::Decoding {
    RefPtr<Image> image;
    std::string file;
    std::string path;
    std::future<DecodedImage> decoded;  // not valid while put off

    [[nodiscard]] bool isPutOff() const { return !decoded.valid(); }
};

ImageCache::ImageCache(std::unique_ptr<ImageDecoder> decoder, FileLookup& files, EventHub& events, Log& log,
                       Renderer& renderer)
    : m_decoder(std::move(decoder)), m_files(files), m_events(events), m_log(log), m_renderer(renderer) {}

ImageCache::~ImageCache() = default;

Image* ImageCache::image(const std::string& file) {
    if (auto cached = m_images.find(file); cached != m_images.end())
        return cached->second.get();
    const std::string path = m_files.fullPath(file);
    int width = 0, height = 0;
    RefPtr<Image> fresh;
    std::string error;
    if (m_decoder && !path.empty() && m_decoder->readSize(startOf(path), width, height))
        fresh = startDecoding(file, path, width, height);
    else
        fresh = decoded(file, error);
    if (!fresh) {
        reportMissing(file, path, error);
        return nullptr;
    }
    return m_images.emplace(file, std::move(fresh)).first->second.get();
}

Image* ImageCache::dataNamedImage(const std::string& folder, const std::string& name) {
    if (FileLookup::staysWithin(name))
        return image(folder + name);
    reportMissing(folder + name, "", "");
    return nullptr;
}

Image* ImageCache::cached(const std::string& name) const {
    const auto found = m_images.find(name);
    return found == m_images.end() ? nullptr : found->second.get();
}

RefPtr<Image> ImageCache::startDecoding(const std::string& file, const std::string& path, int width,
                                        int height) {
    RefPtr<Image> image(new Image(file, width, height));
    image->release();  // the RefPtr now holds the creator's reference alone
    m_decoding.push_back({image, file, path, {}});
    startDecodesAhead();
    return image;
}

void ImageCache::releaseDecodes() {
    m_holdsDecodes = false;
    startDecodesAhead();
}

void ImageCache::startDecodesAhead() {
    if (m_decodesOnlyWhenNeeded || m_holdsDecodes)
        return;
    for (Decoding& decoding : m_decoding) {
        if (!decoding.isPutOff())
            continue;
        const size_t bytes = size_t{4} * static_cast<size_t>(decoding.image->width()) *
                             static_cast<size_t>(decoding.image->height());
        if (m_decodeBytesPerFrame > 0 && m_bytesStartedThisFrame > 0 &&
            m_bytesStartedThisFrame + bytes > m_decodeBytesPerFrame)
            return;
        start(decoding);
        m_bytesStartedThisFrame += bytes;
    }
}

void ImageCache::start(Decoding& decoding) {
    if (!decoding.isPutOff())
        return;
    if (!m_threads)
        m_threads = std::make_unique<DecodingThreads>(
            *m_decoder, decodingThreads(),
            m_decodesOnlyWhenNeeded ? DecodingThreads::Urgency::Waited : DecodingThreads::Urgency::Ahead);
    decoding.decoded = m_threads->decode(decoding.path, decoding.file);
}

bool ImageCache::isDecoding() const {
    return std::any_of(m_decoding.begin(), m_decoding.end(),
                       [](const Decoding& decoding) { return !decoding.isPutOff(); });
}

void ImageCache::decodeImagesOf(const DrawList& list) {
    std::set<const Image*> drawn;
    for (const DrawCommand& command : list.commands())
        drawn.insert(std::visit([](const auto& shown) { return shown.image; }, command));
    for (Decoding& decoding : m_decoding)
        if (drawn.contains(decoding.image.get()))
            start(decoding);
    finishDecoding();
}

void ImageCache::addImage(const std::string& name, Image* image) {
    if (!image)
        return;
    RefPtr<Image>& entry = m_images[name];
    RefPtr<Image> replaced = std::exchange(entry, RefPtr<Image>(image));
    if (replaced && replaced.get() != image)
        letGo(std::move(replaced));
}

void ImageCache::removeUnusedImages() {
    // A decoding still running holds a reference of the cache's own.
    const auto unused = [](const RefPtr<Image>& image) {
        return image->referenceCount() == (image->awaitsPixels() ? 2u : 1u);
    };
    for (auto entry = m_images.begin(); entry != m_images.end();) {
        if (unused(entry->second)) {
            letGo(std::move(entry->second));
            entry = m_images.erase(entry);
        } else {
            ++entry;
        }
    }
    // Put off and now wanted by nobody: never decoded.
    std::erase_if(m_decoding, [](const Decoding& decoding) {
        return decoding.isPutOff() && decoding.image->referenceCount() == 1;
    });
    std::erase_if(m_replaced, [this, &unused](RefPtr<Image>& image) {
        if (!unused(image))
            return false;
        m_renderer.releaseTexture(image->id());
        return true;
    });
}

RefPtr<Image> ImageCache::decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                 std::string& error) const {
    if (!m_decoder) {
        error = "no image decoder";
        return {};
    }
    return m_decoder->decode(bytes, name, error);
}

void ImageCache::letGo(RefPtr<Image> image) {
    // With its pixels still there (or to come), a texture of it is only a copy, which the renderer drops
    // once unused.
    if (image->awaitsPixels() || !image->pixels().empty())
        return;
    if (image->referenceCount() == 1)
        m_renderer.releaseTexture(image->id());
    else
        m_replaced.push_back(std::move(image));
}

void ImageCache::beginFrame(bool wait) {
    const auto due = [wait](Decoding& decoding) {
        return !decoding.isPutOff() &&
               (wait || decoding.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    };
    // Handed over from a list of their own: a hand-over tells listeners, who may ask for more images.
    const auto firstDue = std::stable_partition(m_decoding.begin(), m_decoding.end(),
                                                [&due](Decoding& decoding) { return !due(decoding); });
    std::vector<Decoding> done(std::make_move_iterator(firstDue), std::make_move_iterator(m_decoding.end()));
    m_decoding.erase(firstDue, m_decoding.end());
    for (Decoding& decoding : done)
        handOver(decoding);
    dropPixelsHeldByTextures();
    m_bytesStartedThisFrame = 0;
    startDecodesAhead();
}

void ImageCache::finishDecoding() {
    while (isDecoding())
        beginFrame(true);
}

void ImageCache::handOver(Decoding& decoding) {
    DecodedImage decoded = decoding.decoded.get();
    Image& image = *decoding.image;
    if (!image.awaitsPixels())  // given other pixels meanwhile
        return;
    if (decoded.image && decoded.image->width() == image.width() &&
        decoded.image->height() == image.height()) {
        image.receivePixels(decoded.image->takePixels());
        return;
    }
    image.receivePixels({});
    reportMissing(decoding.file, m_files.fullPath(decoding.file),
                  decoded.image ? "its header and its pixels disagree on its size" : decoded.error);
    if (auto entry = m_images.find(decoding.file); entry != m_images.end() && entry->second.get() == &image)
        m_images.erase(entry);
}

std::vector<uint8_t> ImageCache::pixelsOf(const Image& image) {
    const auto decoding = std::find_if(m_decoding.begin(), m_decoding.end(), [&image](const Decoding& entry) {
        return entry.image.get() == &image;
    });
    if (decoding != m_decoding.end()) {
        Decoding due = std::move(*decoding);
        m_decoding.erase(decoding);
        start(due);
        handOver(due);
    }
    if (!image.pixels().empty())
        return image.pixels();
    if (image.awaitsPixels())
        return {};
    std::string error;
    const RefPtr<Image> again = decoded(image.name(), error);
    if (!again || again->width() != image.width() || again->height() != image.height())
        return {};
    return again->takePixels();
}

void ImageCache::dropPixelsHeldByTextures() {
    for (auto& [name, image] : m_images)
        if (!image->pixels().empty() && m_renderer.holdTexture(image->id()))
            image->dropPixels();
}

RefPtr<Image> ImageCache::decoded(const std::string& file, std::string& error) const {
    const std::optional<std::vector<uint8_t>> bytes = m_files.readBytes(file);
    if (!bytes) {
        error = "cannot be read";
        return {};
    }
    return decode(*bytes, file, error);
}

void ImageCache::reportMissing(const std::string& file, const std::string& path, const std::string& error) {
    if (!m_reported.insert(file).second)
        return;
    if (path.empty())
        m_log.warning("Image \"%s\" is missing", file.c_str());
    else
        m_log.warning("Image \"%s\" (%s) is unreadable: %s", file.c_str(), path.c_str(), error.c_str());
    m_events.emit({"missing", {{"kind", std::string("image")}, {"file", file}}});
}

}  // namespace engine
