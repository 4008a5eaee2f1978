#include "engine/services/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <set>
#include <string_view>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/services/FileLookup.h"
#include "engine/services/PngWriter.h"
#include "engine/services/ServiceTest.h"

namespace engine {
namespace {

// Appends one PNG chunk: length, type, data, checksum. The length counts the data alone, while the
// checksum covers type and data together, which is why body joins those two. With empty data, as
// for IEND, the length is 0 and the checksum still covers the type.
void appendChunk(std::string& png, std::string_view type, const std::string& data) {
    const std::string body = std::string(type) + data;
    const auto bigEndian = [&png](uLong value) {
        // Shifts of 24, 16, 8 and 0 put the highest byte first; a length of 13 becomes 0, 0, 0,
        // 13.
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<char>((value >> shift) & 0xff));
    };
    bigEndian(data.size());
    png += body;
    bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

// A 2 x 1 PNG of two palette entries whose alpha comes from a transparency table: 0 and 128.
std::string palettedWithTransparency() {
    std::string png = "\x89PNG\r\n\x1a\n";
    // Width 2, height 1, 8 bits per pixel and colour type 3, which means palette indices. The
    // length of 13 is given because the data is full of zero bytes that would end a plain literal.
    appendChunk(png, "IHDR", std::string("\0\0\0\x02\0\0\0\x01\x08\x03\0\0\0", 13));
    // Two entries of three bytes each: 10, 20, 30 and 200, 100, 50. The alpha test expects these
    // colours back unchanged, even the one whose alpha is 0.
    appendChunk(png, "PLTE", "\x0a\x14\x1e\xc8\x64\x32");
    appendChunk(png, "tRNS", std::string("\0\x80", 2));
    const Bytef rows[] = {0, 0, 1};  // one row: filter byte, then the two palette indices
    Bytef compressed[64];
    // Goes in as the room in the buffer and comes back as the number of bytes used, so just that
    // many go into the chunk.
    uLongf size = sizeof compressed;
    EXPECT_EQ(compress(compressed, &size, rows, sizeof rows), Z_OK);
    appendChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(compressed), size));
    appendChunk(png, "IEND", "");
    return png;
}

// Stands for a renderer's textures: an image has one once made() names it.
class TextureKeeper : public NullRenderer {
public:
    void made(const Image& image) { m_made.insert(image.id()); }
    // Gives true once per made id: the first call inserts it into m_held, and a repeated call
    // while it is held gives false. An id that made() has not named is refused, which stands for
    // an image that was never drawn.
    bool holdTexture(uint64_t id) override { return m_made.contains(id) && m_held.insert(id).second; }
    // Each call is recorded, held or not, so a release too many shows in released() as an extra
    // entry.
    void releaseTexture(uint64_t id) override {
        m_held.erase(id);
        m_released.push_back(id);
    }
    [[nodiscard]] bool holds(const Image& image) const { return m_held.contains(image.id()); }
    [[nodiscard]] const std::vector<uint64_t>& released() const { return m_released; }

private:
    std::set<uint64_t> m_made;
    std::set<uint64_t> m_held;
    std::vector<uint64_t> m_released;
};

class ImageCacheTest : public testing::ServiceTest {
protected:
    // m_cache keeps using the lookup and the textures, so both are declared before it: they are
    // built first and destroyed last.
    ImageCacheTest()
        : m_files(m_folder.string(), m_folder.string()),
          m_cache(std::make_unique<SdlImageDecoder>(), m_files, m_hub, m_log, m_textures) {}

    // With its pixels: the decoding waited for.
    Image* decoded(const std::string& file) {
        // The pointer carries no reference. If the pixels turn out not to decode, the cache lets
        // the image go during the next call, so use the result just for files that do decode.
        Image* image = m_cache.image(file);
        m_cache.finishDecoding();
        return image;
    }

    void writePng(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) const {
        std::string error;
        ASSERT_TRUE(PngWriter::savePngAtomically(pathOf(name), width, height, rgba, error)) << error;
    }
    void writeSquare(const std::string& name) const { writePng(name, 1, 1, {1, 2, 3, 4}); }

    TextureKeeper m_textures;
    FileLookup m_files;
    ImageCache m_cache;
};

TEST_F(ImageCacheTest, DecodesRgbaWithStraightAlphaTopRowFirst) {
    const std::vector<uint8_t> rgba = {255, 0, 0,   255, 0,  255, 0,  128,  // top row: opaque red, half green
                                       0,   0, 255, 0,   10, 20,  30, 40};  // bottom row
    writePng("Mia's Room/Two Rows.png", 2, 2, rgba);

    Image* image = decoded("Mia's Room/Two Rows.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->height(), 2);
    // Compared byte for byte: the half green pixel must stay 0, 255, 0, 128. Premultiplied it
    // would read 0, 128, 0, 128, and the blue pixel with alpha 0 would lose its colour.
    EXPECT_EQ(image->pixels(), rgba);
    EXPECT_EQ(image->name(), "Mia's Room/Two Rows.png");
    EXPECT_EQ(m_cache.image("Mia's Room/Two Rows.png"), image) << "decoded once, then cached";
}

TEST_F(ImageCacheTest, OpaqueFormatsGainFullAlpha) {
    // 24 bits per pixel leave no room for alpha, so the 255 in each decoded pixel has to come from
    // the decoder.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 9, 99, 199));
    ASSERT_EQ(IMG_SavePNG(surface, pathOf("opaque.png").c_str()), 0);
    SDL_FreeSurface(surface);

    Image* image = decoded("opaque.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixels(), (std::vector<uint8_t>{9, 99, 199, 255, 9, 99, 199, 255, 9, 99, 199, 255}));
}

TEST_F(ImageCacheTest, PalettedTransparencyBecomesStraightAlpha) {
    writeFile("paletted.png", palettedWithTransparency());
    Image* image = decoded("paletted.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixels(), (std::vector<uint8_t>{10, 20, 30, 0, 200, 100, 50, 128}));
}

TEST_F(ImageCacheTest, MissingAndUnreadableFilesAreNullAndReportedOncePerFile) {
    writeFile("broken.png", "not a picture");
    // Three rounds over two files make six failed lookups, but the expected result is one event
    // and one log line per file.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(m_cache.image("absent.png"), nullptr);
        EXPECT_EQ(m_cache.image("broken.png"), nullptr);
    }
    EXPECT_EQ(missingFiles("image"), (std::vector<std::string>{"absent.png", "broken.png"}));
    EXPECT_EQ(eventsOfKind("log").size(), 2u);
    EXPECT_EQ(m_cache.size(), 0u);
}

// A PNG header declaring width x height, followed by a picture's worth of nothing.
std::string pngDeclaring(uint32_t width, uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    for (const uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<char>((side >> shift) & 0xff));
    header += std::string("\x08\x06\0\0\0", 5);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", std::string(64, '\0'));
    return png;
}

// A real 1 x 1 PNG whose IDAT claims length bytes, and the IEND after what it really holds.
std::string withChunkClaiming(uint32_t length) {
    const std::vector<uint8_t> whole = PngWriter::encodePng(1, 1, {1, 2, 3, 4});
    std::string png(whole.begin(), whole.end());
    const size_t idat = png.find("IDAT") - 4;
    if (length != 0)
        for (int i = 0; i < 4; ++i)
            png[idat + static_cast<size_t>(i)] = static_cast<char>((length >> (24 - 8 * i)) & 0xff);
    return png;
}

std::string withoutEnd() {
    const std::string png = withChunkClaiming(0);
    return png.substr(0, png.size() - 12);
}

// The same picture as a BMP file, which SDL_image reads by its content whatever it is called.
std::string bmpOfOnePixel() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<char> bytes(512);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_SaveBMP_RW(surface, out, 0);
    bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return {bytes.begin(), bytes.end()};
}

// Only PNG is read, only up to the size a picture of the game may have and only with every chunk whole:
// anything else is reported corrupt before a pixel of it is made, whether it is a file or embedded in
// another. A header that tells nothing amiss gives the picture's size at once; the rest is found out when
// its pixels are to be decoded.
TEST_F(ImageCacheTest, AnythingButAWholePngOfAFittingSizeIsCorruptAndNeverDecoded) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
        bool headerTells = true;
    };
    const std::vector<Case> cases = {
        {"another format named like a PNG", bmpOfOnePixel(), "no PNG file"},
        {"a PNG of 16384 x 16384", pngDeclaring(16384, 16384), "16384 x 16384"},
        {"a PNG one pixel too wide", pngDeclaring(4097, 1), "4097 x 1"},
        {"a PNG of 4 G x 4 G", pngDeclaring(0xffffffff, 0xffffffff), "4294967295 x 4294967295"},
        {"a PNG of no size", pngDeclaring(0, 5), "0 x 5"},
        {"a PNG whose data claims more than the file holds", withChunkClaiming(0x00af0000), "past the end",
         false},
        {"a PNG without its last chunk", withoutEnd(), "ends before its last chunk", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_seen.clear();
        const std::string file = std::string(c.name) + ".png";
        writeFile(file, c.bytes);
        EXPECT_EQ(m_cache.image(file) == nullptr, c.headerTells);
        m_cache.finishDecoding();
        EXPECT_EQ(m_cache.size(), 0u);
        const std::vector<Event> lines = eventsOfKind("log");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(textField(lines[0], "text").find("corrupt: "), std::string::npos)
            << textField(lines[0], "text");
        EXPECT_NE(textField(lines[0], "text").find(c.reason), std::string::npos)
            << textField(lines[0], "text");
        std::string error;
        EXPECT_FALSE(m_cache.decode({c.bytes.begin(), c.bytes.end()}, "embedded.png", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    writePng("widest.png", 4096, 1, std::vector<uint8_t>(4096 * 4, 1));
    ASSERT_NE(decoded("widest.png"), nullptr) << "4096 pixels a side are allowed";
    EXPECT_EQ(decoded("widest.png")->width(), 4096);
}

TEST_F(ImageCacheTest, AFileThatAppearsLaterIsFound) {
    // The failure is reported but must not be remembered as an answer: the next lookup has to try
    // the disk again.
    EXPECT_EQ(m_cache.image("late.png"), nullptr);
    writeSquare("late.png");
    EXPECT_NE(m_cache.image("late.png"), nullptr);
    EXPECT_EQ(missingFiles("image"), std::vector<std::string>{"late.png"});
}

TEST_F(ImageCacheTest, RemovingUnusedImagesKeepsThoseHeldElsewhere) {
    writeSquare("held.png");
    writeSquare("loose.png");
    // The RefPtr is the outside reference that keeps this image; loose is a bare pointer and must
    // not be used after removeUnusedImages.
    const RefPtr<Image> held = decoded("held.png");
    Image* loose = decoded("loose.png");
    ASSERT_TRUE(held && loose);

    m_cache.removeUnusedImages();
    EXPECT_EQ(m_cache.size(), 1u);
    EXPECT_EQ(m_cache.image("held.png"), held.get());
    EXPECT_EQ(held->referenceCount(), 2u) << "the cache's and ours";
}

TEST_F(ImageCacheTest, AddedImagesAreServedByNameAndReplaceEarlierOnes) {
    writeSquare("generated.png");
    ASSERT_NE(m_cache.image("generated.png"), nullptr);
    const RefPtr<Image> drawn(new Image("generated.png", 1, 2, std::vector<uint8_t>(8, 7)));
    // A new Image starts with one reference and the RefPtr adds another. Giving the first back
    // leaves ours alone, so the count of 2 below is ours and the cache's.
    drawn->release();

    m_cache.addImage("generated.png", drawn.get());
    // A null image is ignored: the size below stays 1 and no entry named "nothing" appears.
    m_cache.addImage("nothing", nullptr);
    EXPECT_EQ(m_cache.image("generated.png"), drawn.get());
    EXPECT_EQ(drawn->referenceCount(), 2u);
    EXPECT_EQ(m_cache.size(), 1u);
    EXPECT_TRUE(missingFiles("image").empty());
}

// The size comes from the header at once, so a sprite is laid out before the pixels exist.
TEST_F(ImageCacheTest, APngIsKnownByItsSizeAtOnceAndGetsItsPixelsAtTheHandOver) {
    writePng("wide.png", 3, 2, std::vector<uint8_t>(24, 90));
    Image* image = m_cache.image("wide.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->height(), 2);
    // This holds even if the decoding has ended by now, since the pixels reach the image at the
    // hand-over and not before.
    EXPECT_TRUE(image->awaitsPixels());
    EXPECT_TRUE(image->pixels().empty());
    EXPECT_TRUE(m_cache.isDecoding());

    m_cache.finishDecoding();
    EXPECT_FALSE(image->awaitsPixels());
    EXPECT_EQ(image->pixels(), std::vector<uint8_t>(24, 90));
    EXPECT_FALSE(m_cache.isDecoding());
}

// Each of many decodes in flight at once brings the pixels of its own file into its own image.
TEST_F(ImageCacheTest, ManyDecodesAtOnceEachBringTheirOwnPixels) {
    constexpr int kFiles = 24;
    // Width and fill both depend on i, so swapped results can't match. Tile 0 is 1 x 2 with 8
    // bytes of 10, tile 23 is 24 x 2 with 192 bytes of 33.
    for (int i = 0; i < kFiles; ++i)
        writePng("tile" + std::to_string(i) + ".png", i + 1, 2, std::vector<uint8_t>((i + 1) * 8, 10 + i));
    std::vector<Image*> images;
    for (int i = 0; i < kFiles; ++i)
        images.push_back(m_cache.image("tile" + std::to_string(i) + ".png"));
    // With true the call waits for the decodes still running, as the pixels are compared straight
    // after it.
    m_cache.beginFrame(true);
    for (int i = 0; i < kFiles; ++i) {
        ASSERT_NE(images[i], nullptr);
        EXPECT_EQ(images[i]->pixels(), std::vector<uint8_t>((i + 1) * 8, 10 + i)) << "tile " << i;
    }
}

// A header that promises a picture over data that is none: found out at the hand-over.
TEST_F(ImageCacheTest, APngWhosePixelsDoNotDecodeIsReportedAtItsHandOverAndLeavesTheCache) {
    writeSquare("good.png");
    // The signature takes 8 bytes and the IHDR chunk 25, so 40 bytes hold the whole size and break
    // off inside the head of the next chunk.
    writeFile("torn.png", readFile("good.png").substr(0, 40));
    // The reference is needed here: the cache drops the image at the hand-over, and the checks
    // after it still read it.
    const RefPtr<Image> torn = m_cache.image("torn.png");  // as a sprite holds it
    ASSERT_TRUE(torn) << "its header is whole";
    EXPECT_TRUE(missingFiles("image").empty());

    m_cache.finishDecoding();
    EXPECT_FALSE(torn->awaitsPixels());
    EXPECT_TRUE(torn->pixels().empty());
    EXPECT_EQ(missingFiles("image"), std::vector<std::string>{"torn.png"});
    EXPECT_EQ(m_cache.size(), 0u);

    (void)decoded("torn.png");
    EXPECT_EQ(missingFiles("image").size(), 1u) << "reported once";
}

// The renderer's texture is the one copy once the pixels go; it goes when the image leaves the cache.
TEST_F(ImageCacheTest, PixelsGoOnceATextureHoldsThemAndTheTextureGoesWithTheImage) {
    writeSquare("shown.png");
    writeSquare("drawn.png");
    const RefPtr<Image> shown = decoded("shown.png");
    Image* drawn = decoded("drawn.png");
    m_cache.beginFrame(false);
    EXPECT_FALSE(drawn->pixels().empty()) << "no texture yet";

    m_textures.made(*shown);
    m_textures.made(*drawn);
    // Taken now because drawn is a bare pointer, and removeUnusedImages destroys its image.
    const uint64_t drawnId = drawn->id();
    // The cache offers each image to holdTexture, which accepts now that made() has named both,
    // and then frees their pixels.
    m_cache.beginFrame(false);
    EXPECT_TRUE(shown->pixels().empty());
    EXPECT_TRUE(m_textures.holds(*shown));
    EXPECT_TRUE(m_textures.holds(*drawn));

    m_cache.removeUnusedImages();
    EXPECT_EQ(m_textures.released(), std::vector<uint64_t>{drawnId}) << "shown is still shown";
    EXPECT_TRUE(m_textures.holds(*shown));
}

TEST_F(ImageCacheTest, AnImageReplacedWhileShownKeepsItsTextureUntilNothingShowsIt) {
    writeSquare("sticker.png");
    RefPtr<Image> shown = decoded("sticker.png");
    m_textures.made(*shown);
    m_cache.beginFrame(false);
    const uint64_t id = shown->id();
    const RefPtr<Image> generated(new Image("sticker.png", 1, 1, {9, 9, 9, 9}));
    generated->release();

    // The name now leads to the generated image, but the old one is still referenced by shown. Its
    // texture must survive the first removal and go with the second, after the reset.
    m_cache.addImage("sticker.png", generated.get());
    m_cache.removeUnusedImages();
    EXPECT_TRUE(m_textures.released().empty());
    shown.reset();
    m_cache.removeUnusedImages();
    EXPECT_EQ(m_textures.released(), std::vector<uint64_t>{id});
    EXPECT_EQ(m_cache.image("sticker.png"), generated.get());
}

TEST_F(ImageCacheTest, AnImageStillDecodingThatNothingShowsIsLetGo) {
    writeSquare("unseen.png");
    ASSERT_NE(m_cache.image("unseen.png"), nullptr);
    // The decode may still be running when its image goes. The later hand-over must neither bring
    // the image back nor report a failure.
    m_cache.removeUnusedImages();
    EXPECT_EQ(m_cache.size(), 0u);
    m_cache.finishDecoding();
    EXPECT_FALSE(m_cache.isDecoding());
    EXPECT_TRUE(missingFiles("image").empty());
}

// For code that reads an image's pixels (a page made straight from premultiplied alpha): waited for while
// they are decoded, decoded again once a texture took them.
TEST_F(ImageCacheTest, PixelsAreThereForAReaderWhileDecodingAndAfterATextureTookThem) {
    const std::vector<uint8_t> rgba = {1, 2, 3, 4, 5, 6, 7, 8};
    writePng("page.png", 2, 1, rgba);
    const RefPtr<Image> page = m_cache.image("page.png");
    ASSERT_TRUE(page);
    EXPECT_EQ(m_cache.pixelsOf(*page), rgba);
    EXPECT_FALSE(m_cache.isDecoding());

    m_textures.made(*page);
    m_cache.beginFrame(false);
    ASSERT_TRUE(page->pixels().empty());
    // The image holds no pixels now, so they are read from the file again and given to the caller
    // without being stored in the image.
    EXPECT_EQ(m_cache.pixelsOf(*page), rgba);
    EXPECT_TRUE(page->pixels().empty()) << "the texture stays the one copy";
}

// A frame starts decodes ahead of no more bytes than it is given, at least one picture however large; the
// others start in the frames after, in the order asked for, or at once when read.
TEST_F(ImageCacheTest, DecodesAheadStartNoFasterThanAFramesBytes) {
    m_cache.setDecodeBytesPerFrame(8);
    writePng("wide.png", 3, 2, std::vector<uint8_t>(24, 90));
    const std::vector<std::string> small = {"first.png", "second.png", "third.png", "read.png"};
    for (const std::string& file : small)
        writePng(file, 1, 1, std::vector<uint8_t>(4, 9));
    const RefPtr<Image> wide = m_cache.image("wide.png");
    std::vector<RefPtr<Image>> images;
    for (const std::string& file : small)
        images.emplace_back(m_cache.image(file));
    EXPECT_EQ(m_cache.pixelsOf(*images[3]), std::vector<uint8_t>(4, 9)) << "read at once";

    const std::vector<std::vector<bool>> awaitedAfterEachFrame = {
        {false, true, true, true}, {false, false, false, true}, {false, false, false, false}};
    for (const std::vector<bool>& awaited : awaitedAfterEachFrame) {
        m_cache.beginFrame(true);
        EXPECT_EQ(std::vector<bool>({wide->awaitsPixels(), images[0]->awaitsPixels(),
                                     images[1]->awaitsPixels(), images[2]->awaitsPixels()}),
                  awaited);
    }
}

// A run that draws only for pictures decodes a picture when one is drawn or read, never before.
#if defined(__linux__)
int nicenessOfThisThread() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// Notes how nice the thread that decodes is.
class NicenessWitness : public SdlImageDecoder {
public:
    RefPtr<Image> decode(const std::vector<uint8_t>& bytes, const std::string& name,
                         std::string& error) const override {
        niceness = nicenessOfThisThread();
        return SdlImageDecoder::decode(bytes, name, error);
    }
    mutable std::atomic<int> niceness = 0;
};

// On a machine of two cores the frames drawn meanwhile must not wait for a scene's pictures decoded ahead;
// a run that waits for each decode it asks for (headless) must not have it put behind everything else.
TEST_F(ImageCacheTest, PicturesDecodedAheadGiveWayToEveryOtherThreadAndThoseWaitedForDoNot) {
    struct Case {
        bool onlyWhenNeeded;
        bool givesWay;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        auto witness = std::make_unique<NicenessWitness>();
        const NicenessWitness& decoder = *witness;
        ImageCache cache(std::move(witness), m_files, m_hub, m_log, m_textures);
        cache.setDecodesOnlyWhenNeeded(c.onlyWhenNeeded);
        writeSquare("square.png");
        const int callers = nicenessOfThisThread();

        DrawList list;
        TexturedQuad quad;
        quad.image = cache.image("square.png");
        ASSERT_NE(quad.image, nullptr);
        list.add(quad);
        cache.decodeImagesOf(list);
        EXPECT_EQ(decoder.niceness, c.givesWay ? 19 : callers) << "only when needed: " << c.onlyWhenNeeded;
        EXPECT_EQ(nicenessOfThisThread(), callers);
    }
}
#endif

class PutOffDecodingTest : public ImageCacheTest {
protected:
    PutOffDecodingTest() { m_cache.setDecodesOnlyWhenNeeded(true); }

    DrawList drawing(const Image* image) {
        DrawList list;
        TexturedQuad quad;
        quad.image = image;
        list.add(quad);
        return list;
    }
};

TEST_F(PutOffDecodingTest, APictureIsDecodedOnlyOnceDrawnOrRead) {
    writePng("drawn.png", 3, 2, std::vector<uint8_t>(24, 90));
    writePng("read.png", 2, 1, std::vector<uint8_t>(8, 7));
    writeSquare("never.png");
    const RefPtr<Image> drawn = m_cache.image("drawn.png");
    const RefPtr<Image> read = m_cache.image("read.png");
    const RefPtr<Image> never = m_cache.image("never.png");
    ASSERT_TRUE(drawn && read && never);
    EXPECT_EQ(drawn->width(), 3) << "known by its size at once";
    EXPECT_FALSE(m_cache.isDecoding());
    m_cache.finishDecoding();
    m_cache.beginFrame(true);
    EXPECT_TRUE(drawn->awaitsPixels()) << "a frame not drawn needs no pixels";

    m_cache.decodeImagesOf(drawing(drawn.get()));
    EXPECT_EQ(drawn->pixels(), std::vector<uint8_t>(24, 90));
    EXPECT_EQ(m_cache.pixelsOf(*read), std::vector<uint8_t>(8, 7));
    EXPECT_TRUE(never->awaitsPixels());
}

// Decodes held (a scene made while another is still shown) start when released, or when their pixels are
// needed before; with decodes put off until needed, a release starts none.
TEST_F(PutOffDecodingTest, HeldDecodesStartWhenReleasedOrNeeded) {
    for (const bool onlyWhenNeeded : {false, true}) {
        m_cache.setDecodesOnlyWhenNeeded(onlyWhenNeeded);
        const std::string run = onlyWhenNeeded ? "needed-" : "ahead-";
        writePng(run + "held.png", 2, 1, std::vector<uint8_t>(8, 7));
        writePng(run + "read.png", 1, 1, std::vector<uint8_t>(4, 9));
        writeSquare(run + "later.png");
        m_cache.holdDecodes();
        const RefPtr<Image> held = m_cache.image(run + "held.png");
        const RefPtr<Image> read = m_cache.image(run + "read.png");
        ASSERT_TRUE(held && read);
        EXPECT_FALSE(m_cache.isDecoding()) << run;
        EXPECT_EQ(m_cache.pixelsOf(*read), std::vector<uint8_t>(4, 9)) << run << "read while held";
        m_cache.beginFrame(true);
        EXPECT_TRUE(held->awaitsPixels()) << run;

        m_cache.releaseDecodes();
        m_cache.finishDecoding();
        EXPECT_EQ(held->awaitsPixels(), onlyWhenNeeded) << run;
        ASSERT_NE(m_cache.image(run + "later.png"), nullptr);
        EXPECT_EQ(m_cache.isDecoding(), !onlyWhenNeeded) << run << "no longer held";
        m_cache.finishDecoding();
    }
}

TEST_F(PutOffDecodingTest, APictureNeverNeededLeavesWithoutADecodeAndATornOneIsReportedWhenDrawn) {
    writeSquare("good.png");
    writeFile("torn.png", readFile("good.png").substr(0, 40));
    ASSERT_NE(m_cache.image("good.png"), nullptr);
    const RefPtr<Image> torn = m_cache.image("torn.png");
    m_cache.removeUnusedImages();
    EXPECT_EQ(m_cache.size(), 1u) << "the torn one is still shown";
    EXPECT_TRUE(missingFiles("image").empty());

    m_cache.decodeImagesOf(drawing(torn.get()));
    EXPECT_TRUE(torn->pixels().empty());
    EXPECT_EQ(missingFiles("image"), std::vector<std::string>{"torn.png"});
    EXPECT_EQ(m_cache.size(), 0u);
}

}  // namespace
}  // namespace engine
