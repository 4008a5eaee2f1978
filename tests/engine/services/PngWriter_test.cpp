/*
 * Checks PngWriter against an independent decoder: pixels are encoded, read back with SDL2_image
 * and compared byte for byte. The saving tests then look at the folder, because a save must either
 * put the whole file in place or leave nothing behind, temporary files included. Sizes that don't
 * fit the pixels are refused before anything is written.
 */
#include "engine/services/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/services/ServiceTest.h"

namespace engine {
namespace {

// Every pixel different, alpha included, so that a swapped channel, a flipped row or premultiplied
// alpha shows.
std::vector<uint8_t> patterned(int width, int height) {
    // Pixel (1, 1) of a 3 wide picture is 13, 29, 4, 247. The casts keep the low byte, so larger
    // pictures wrap around: x = 20 gives 260, stored as 4.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(),
                        {static_cast<uint8_t>(x * 13), static_cast<uint8_t>(y * 29),
                         static_cast<uint8_t>(x + y * width), static_cast<uint8_t>(255 - x * 7 - y)});
    return rgba;
}

// What SDL2_image reads back: RGBA bytes, rows top to bottom.
std::vector<uint8_t> decodedBySdl(const std::vector<uint8_t>& png, int& width, int& height) {
    // The last argument lets IMG_Load_RW close the stream itself, on failure too. The stream reads
    // png in place, so the vector has to outlive the call.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!loaded)
        return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    std::vector<uint8_t> pixels;
    // Copied row by row because pitch, the distance between rows in memory, may be larger than the
    // width times 4.
    for (int row = 0; row < rgba->h; ++row) {
        const auto* start =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        pixels.insert(pixels.end(), start, start + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

using PngWriterTest = testing::ServiceTest;

TEST_F(PngWriterTest, EncodedPixelsDecodeExactly) {
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {17, 5}, {1, 40}, {300, 200}}) {
        const std::vector<uint8_t> rgba = patterned(width, height);
        int decodedWidth = 0;
        int decodedHeight = 0;
        EXPECT_EQ(decodedBySdl(PngWriter::encodePng(width, height, rgba), decodedWidth, decodedHeight), rgba)
            << width << " x " << height;
        EXPECT_EQ(decodedWidth, width);
        EXPECT_EQ(decodedHeight, height);
    }
}

TEST_F(PngWriterTest, RefusesPixelsThatDoNotMatchTheSize) {
    struct Case {
        int width, height;
        size_t bytes;
    };
    // A 2 x 2 picture needs 16 bytes, so 15 and 17 lie just either side. The pair -2 and -2 also
    // multiplies to 4 pixels and 16 bytes, so comparing the byte count alone would let it through;
    // the signs need a check of their own.
    for (const Case& c : std::vector<Case>{{2, 2, 15}, {2, 2, 17}, {0, 2, 0}, {2, -1, 0}, {-2, -2, 16}}) {
        const std::vector<uint8_t> rgba(c.bytes, 9);
        EXPECT_TRUE(PngWriter::encodePng(c.width, c.height, rgba).empty()) << c.width << " x " << c.height;
        EXPECT_FALSE(PngWriter::savePngAtomically(pathOf("shot.png"), c.width, c.height, rgba));
    }
    EXPECT_TRUE(folderContents().empty());
}

TEST_F(PngWriterTest, SavingReplacesTheFileWholeAndLeavesNoTemporary) {
    writeFile("share/shot.png", "the previous picture");
    const std::vector<uint8_t> rgba = patterned(4, 3);
    ASSERT_TRUE(PngWriter::savePngAtomically(pathOf("share/shot.png"), 4, 3, rgba));
    // This folder doesn't exist yet, so saving has to create it.
    ASSERT_TRUE(PngWriter::savePngAtomically(pathOf("new folder/shot.png"), 4, 3, rgba));

    const std::string saved = readFile("share/shot.png");
    // The same pixels must give the same bytes, whatever was at the target before.
    EXPECT_EQ(saved, readFile("new folder/shot.png"));
    int width = 0;
    int height = 0;
    EXPECT_EQ(decodedBySdl({saved.begin(), saved.end()}, width, height), rgba);
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"new folder", "share"}));
    // folderContents names the entries at the top alone, so share is counted separately; a second
    // entry would be a leftover temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder / "share"), {}), 1);
}

TEST_F(PngWriterTest, AFailedWriteLeavesTheFolderAsItWas) {
    writeFile("blocker", "a file, not a folder");
    // The parent is a file, so nothing can be created beneath it.
    EXPECT_FALSE(PngWriter::writeFileAtomically(pathOf("blocker/shot.png"), {1, 2, 3}));
    std::filesystem::create_directories(m_folder / "target.png");
    // Here the bytes can be written beside the target, but a file can't replace a folder, so any
    // temporary has to be removed again.
    EXPECT_FALSE(PngWriter::writeFileAtomically(pathOf("target.png"), {1, 2, 3})) << "a folder is in the way";
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"blocker", "target.png"}));
}

}  // namespace
}  // namespace engine
