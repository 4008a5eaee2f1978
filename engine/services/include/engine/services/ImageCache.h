#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"

namespace engine {

class DecodingThreads;
class EventHub;
class FileLookup;
class Log;
class Renderer;

// Owns decoded images by file name: it holds one reference to each, and whoever shows one (a sprite, a
// particle system) holds its own. Files are found through the file lookup and decoded by the cache's
// decoder (null: none decodes). Once the renderer's texture of an image holds its pixels the image lets
// them go; the texture then stays until the cache lets the image go. Main thread only; the decoding
// threads reach the images only through the hand-overs below.
class ImageCache {
public:
    // renderer must outlive the cache.
    ImageCache(std::unique_ptr<ImageDecoder> decoder, FileLookup& files, EventHub& events, Log& log,
               Renderer& renderer);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The image of file, kept once made. A picture whose size the decoder reads from its header (a PNG)
    // is known by that size at once, and its pixels are decoded on a worker thread: they are in the image
    // after a later hand-over (beginFrame(), finishDecoding()). Others are decoded here and now. Null for
    // a missing or unreadable file, reported once per file with a log line and the event "missing"
    // {"kind": "image", "file"}; a picture whose pixels do not decode is reported so at its hand-over,
    // keeps no pixels and leaves the cache. A later call tries the file again, so a file that appears (a
    // new search path) is found.
    [[nodiscard]] Image* image(const std::string& file);
    // The image of a file a data file names (FileLookup::dataNamedPath): as image(folder + name), but a
    // name that leaves folder is missing.
    [[nodiscard]] Image* dataNamedImage(const std::string& folder, const std::string& name);
    // The image kept under name, or null; never reads a file, never reports.
    [[nodiscard]] Image* cached(const std::string& name) const;
    // Keeps a generated image under name, in place of any image of that name; null is ignored.
    void addImage(const std::string& name, Image* image);
    // Drops the images nothing but the cache holds, and the textures that hold their pixels.
    void removeUnusedImages();
    [[nodiscard]] size_t size() const { return m_images.size(); }
    // A picture that is no file (one embedded in another file), decoded by the cache's decoder and not
    // kept. Null, with the reason in error, when it does not decode.
    [[nodiscard]] RefPtr<Image> decode(const std::vector<uint8_t>& bytes, const std::string& name,
                                       std::string& error) const;

    // The hand-overs the director makes at the start of every frame: the pixels decoded since into their
    // images (all of them, waiting for the decodes still running, when wait is true), and the pixels that
    // the renderer's textures now hold let go.
    void beginFrame(bool wait);
    // Waits for every decode still running and hands its pixels over.
    void finishDecoding();
    // Lets go of the pixels that the renderer's textures now hold (beginFrame does too).
    void dropPixelsHeldByTextures();
    // The pixels of image, for code other than the renderer that reads them: waited for while they are
    // being decoded, decoded from its file again once a texture took them. Empty when there are none.
    [[nodiscard]] std::vector<uint8_t> pixelsOf(const Image& image);
    // Put-off decodes not counted.
    [[nodiscard]] bool isDecoding() const;
    // From now on a picture's decode is put off until its pixels are needed: drawn (decodeImagesOf()) or
    // read (pixelsOf()). For runs that draw only now and then (headless), where most pixels are never
    // needed; a picture whose pixels do not decode is then found out, and reported, only when they are.
    void setDecodesOnlyWhenNeeded(bool onlyWhenNeeded) { m_decodesOnlyWhenNeeded = onlyWhenNeeded; }
    // Starts the put-off decodes of the list's images, then waits for every decode still running and hands
    // its pixels over.
    void decodeImagesOf(const DrawList& list);
    // Puts off the decodes asked for from now on until releaseDecodes(), unless their pixels are needed
    // meanwhile (decodeImagesOf(), pixelsOf()): a scene made while another is still shown would have its
    // pixels wait beside the other's textures.
    void holdDecodes() { m_holdsDecodes = true; }
    // Starts the decodes held since holdDecodes() (those put off until needed stay so).
    void releaseDecodes();
    // At most this many bytes of pixels start decoding ahead in a frame (between beginFrame() calls), at
    // least one picture; the others wait for later frames, unless needed before. A window that makes that
    // many bytes of textures a frame then keeps no more pixels waiting for them than it takes. 0: no limit.
    void setDecodeBytesPerFrame(size_t bytes) { m_decodeBytesPerFrame = bytes; }

private:
    struct Decoding;

    [[nodiscard]] RefPtr<Image> decoded(const std::string& file, std::string& error) const;
    [[nodiscard]] RefPtr<Image> startDecoding(const std::string& file, const std::string& path, int width,
                                              int height);
    void start(Decoding& decoding);
    // Those not put off until needed nor held, as many as the frame's bytes allow, in the order asked for.
    void startDecodesAhead();
    void handOver(Decoding& decoding);
    // The image left the cache: its texture goes with it, unless someone still shows it.
    void letGo(RefPtr<Image> image);
    // path: where the file was found, empty when it was not.
    void reportMissing(const std::string& file, const std::string& path, const std::string& error);

    std::unique_ptr<ImageDecoder> m_decoder;
    FileLookup& m_files;
    EventHub& m_events;
    Log& m_log;
    Renderer& m_renderer;
    std::unique_ptr<DecodingThreads> m_threads;  // started with the first decode ahead; gone before m_decoder
    std::map<std::string, RefPtr<Image>> m_images;
    std::vector<Decoding> m_decoding;
    // Images replaced under their name while still shown, whose textures hold their only pixels.
    std::vector<RefPtr<Image>> m_replaced;
    std::set<std::string> m_reported;
    bool m_decodesOnlyWhenNeeded = false;
    bool m_holdsDecodes = false;
    size_t m_decodeBytesPerFrame = 0;
    size_t m_bytesStartedThisFrame = 0;
};

}  // namespace engine
