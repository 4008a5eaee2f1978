#include "engine/services/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>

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

// Bands of rows deflated on threads of their own join into one stream; one thread writes what encodePng
// does. More threads than rows: a row a band.
TEST_F(PngWriterTest, PixelsDeflatedInBandsOnThreadsDecodeExactly) {
    struct Case {
        int width, height;
        unsigned threads;
    };
    for (const Case& c : std::vector<Case>{{300, 200, 1}, {300, 200, 2}, {17, 5, 3}, {3, 2, 7}, {1, 1, 2}}) {
        const std::vector<uint8_t> rgba = patterned(c.width, c.height);
        std::string error;
        ASSERT_TRUE(PngWriter::savePngAtomically(pathOf("shot.png"), c.width, c.height, rgba, error,
                                                 {Durability::Synced, c.threads}))
            << error;
        const std::string saved = readFile("shot.png");
        int width = 0;
        int height = 0;
        EXPECT_EQ(decodedBySdl({saved.begin(), saved.end()}, width, height), rgba)
            << c.width << " x " << c.height << " on " << c.threads;
        if (c.threads == 1) {
            EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.end()),
                      PngWriter::encodePng(c.width, c.height, rgba));
        }
    }
}

TEST_F(PngWriterTest, RefusesPixelsThatDoNotMatchTheSize) {
    struct Case {
        int width, height;
        size_t bytes;
    };
    for (const Case& c : std::vector<Case>{{2, 2, 15}, {2, 2, 17}, {0, 2, 0}, {2, -1, 0}, {-2, -2, 16}}) {
        const std::vector<uint8_t> rgba(c.bytes, 9);
        EXPECT_TRUE(PngWriter::encodePng(c.width, c.height, rgba).empty()) << c.width << " x " << c.height;
        std::string error;
        EXPECT_FALSE(PngWriter::savePngAtomically(pathOf("shot.png"), c.width, c.height, rgba, error));
        EXPECT_NE(error.find("no picture"), std::string::npos) << error;
    }
    EXPECT_TRUE(folderContents().empty());
}

TEST_F(PngWriterTest, SavingReplacesTheFileWholeAndLeavesNoTemporary) {
    writeFile("share/shot.png", "the previous picture");
    const std::vector<uint8_t> rgba = patterned(4, 3);
    std::string error;
    ASSERT_TRUE(PngWriter::savePngAtomically(pathOf("share/shot.png"), 4, 3, rgba, error)) << error;
    ASSERT_TRUE(PngWriter::savePngAtomically(pathOf("new folder/shot.png"), 4, 3, rgba, error,
                                             {Durability::Unsynced}))
        << error;

    const std::string saved = readFile("share/shot.png");
    EXPECT_EQ(saved, readFile("new folder/shot.png"));
    int width = 0;
    int height = 0;
    EXPECT_EQ(decodedBySdl({saved.begin(), saved.end()}, width, height), rgba);
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"new folder", "share"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder / "share"), {}), 1);
}

// Every path under folder, each regular file's with its bytes.
std::vector<std::string> everythingIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string line = entry.path().string();
        if (entry.is_regular_file())
            line +=
                ": " + std::string(std::istreambuf_iterator<char>(std::ifstream(entry.path()).rdbuf()), {});
        found.push_back(line);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A full disk is a file size limit here: root writes to read-only folders all the same.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// The save says why it failed, and what was there stays as it was.
TEST_F(PngWriterTest, AFailedSaveSaysWhyAndLeavesTheFolderAsItWas) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* path;
        const char* cause;
        bool diskFull = false;
    };
    const std::vector<Case> cases = {
        {"a file where the folder should be", [this] { writeFile("blocker", "a file, not a folder"); },
         "blocker/shot.png", "Not a directory"},
        {"a folder in the file's place",
         [this] { std::filesystem::create_directories(m_folder / "shot.png/in"); }, "shot.png",
         "Is a directory"},
        {"a full disk", [this] { writeFile("shot.png", "the previous picture"); }, "shot.png",
         "File too large", true},
    };
    const std::vector<uint8_t> rgba = patterned(64, 64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        c.make();
        const std::vector<std::string> before = everythingIn(m_folder);
        std::string error;
        {
            const std::optional<FileSizeLimit> full =
                c.diskFull ? std::optional<FileSizeLimit>(std::in_place, 1024) : std::nullopt;
            EXPECT_FALSE(PngWriter::savePngAtomically(pathOf(c.path), 64, 64, rgba, error));
        }
        EXPECT_NE(error.find(c.cause), std::string::npos) << error;
        EXPECT_NE(error.find(pathOf(c.path)), std::string::npos) << error;
        EXPECT_EQ(everythingIn(m_folder), before);
    }
}

}  // namespace
}  // namespace engine
