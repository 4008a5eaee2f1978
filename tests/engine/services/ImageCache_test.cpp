#include "engine/services/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <string_view>

#include "engine/sdl/SdlImageDecoder.h"
#include "engine/services/FileLookup.h"
#include "engine/services/PngWriter.h"
#include "engine/services/ServiceTest.h"

namespace engine {
namespace {

void appendChunk(std::string& png, std::string_view type, const std::string& data) {
    const std::string body = std::string(type) + data;
    const auto bigEndian = [&png](uLong value) {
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
    appendChunk(png, "IHDR", std::string("\0\0\0\x02\0\0\0\x01\x08\x03\0\0\0", 13));
    appendChunk(png, "PLTE", "\x0a\x14\x1e\xc8\x64\x32");
    appendChunk(png, "tRNS", std::string("\0\x80", 2));
    const Bytef rows[] = {0, 0, 1};  // one row: filter byte, then the two palette indices
    Bytef compressed[64];
    uLongf size = sizeof compressed;
    EXPECT_EQ(compress(compressed, &size, rows, sizeof rows), Z_OK);
    appendChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(compressed), size));
    appendChunk(png, "IEND", "");
    return png;
}

class ImageCacheTest : public testing::ServiceTest {
protected:
    ImageCacheTest()
        : m_files(m_folder.string(), m_folder.string()),
          m_cache(std::make_unique<SdlImageDecoder>(), m_files, m_hub, m_log) {}

    void writePng(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) const {
        ASSERT_TRUE(PngWriter::savePngAtomically(pathOf(name), width, height, rgba));
    }
    void writeSquare(const std::string& name) const { writePng(name, 1, 1, {1, 2, 3, 4}); }

    FileLookup m_files;
    ImageCache m_cache;
};

TEST_F(ImageCacheTest, DecodesRgbaWithStraightAlphaTopRowFirst) {
    const std::vector<uint8_t> rgba = {255, 0, 0,   255, 0,  255, 0,  128,  // top row: opaque red, half green
                                       0,   0, 255, 0,   10, 20,  30, 40};  // bottom row
    writePng("Mia's Room/Two Rows.png", 2, 2, rgba);

    Image* image = m_cache.image("Mia's Room/Two Rows.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->height(), 2);
    EXPECT_EQ(image->pixels(), rgba);
    EXPECT_EQ(image->name(), "Mia's Room/Two Rows.png");
    EXPECT_EQ(m_cache.image("Mia's Room/Two Rows.png"), image) << "decoded once, then cached";
}

TEST_F(ImageCacheTest, OpaqueFormatsGainFullAlpha) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 9, 99, 199));
    ASSERT_EQ(IMG_SavePNG(surface, pathOf("opaque.png").c_str()), 0);
    SDL_FreeSurface(surface);

    Image* image = m_cache.image("opaque.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixels(), (std::vector<uint8_t>{9, 99, 199, 255, 9, 99, 199, 255, 9, 99, 199, 255}));
}

TEST_F(ImageCacheTest, PalettedTransparencyBecomesStraightAlpha) {
    writeFile("paletted.png", palettedWithTransparency());
    Image* image = m_cache.image("paletted.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixels(), (std::vector<uint8_t>{10, 20, 30, 0, 200, 100, 50, 128}));
}

TEST_F(ImageCacheTest, MissingAndUnreadableFilesAreNullAndReportedOncePerFile) {
    writeFile("broken.png", "not a picture");
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(m_cache.image("absent.png"), nullptr);
        EXPECT_EQ(m_cache.image("broken.png"), nullptr);
    }
    EXPECT_EQ(missingFiles("image"), (std::vector<std::string>{"absent.png", "broken.png"}));
    EXPECT_EQ(eventsOfKind("log").size(), 2u);
    EXPECT_EQ(m_cache.size(), 0u);
}

TEST_F(ImageCacheTest, AFileThatAppearsLaterIsFound) {
    EXPECT_EQ(m_cache.image("late.png"), nullptr);
    writeSquare("late.png");
    EXPECT_NE(m_cache.image("late.png"), nullptr);
    EXPECT_EQ(missingFiles("image"), std::vector<std::string>{"late.png"});
}

TEST_F(ImageCacheTest, RemovingUnusedImagesKeepsThoseHeldElsewhere) {
    writeSquare("held.png");
    writeSquare("loose.png");
    const RefPtr<Image> held = m_cache.image("held.png");
    Image* loose = m_cache.image("loose.png");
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
    drawn->release();

    m_cache.addImage("generated.png", drawn.get());
    m_cache.addImage("nothing", nullptr);
    EXPECT_EQ(m_cache.image("generated.png"), drawn.get());
    EXPECT_EQ(drawn->referenceCount(), 2u);
    EXPECT_EQ(m_cache.size(), 1u);
    EXPECT_TRUE(missingFiles("image").empty());
}

}  // namespace
}  // namespace engine
