#include "runner/LateRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EventHub.h"
#include "engine/core/Log.h"

namespace runner {
namespace {

// A screen that keeps a texture of every image and counts what reaches it.
class Screen : public engine::Renderer {
public:
    void drawFrame(const engine::DrawList&) override { ++framesDrawn; }
    bool drawOffscreen(const engine::DrawList&, int, int) override { return true; }
    std::vector<uint8_t> readOffscreen() override { return {1, 2, 3, 4}; }
    std::vector<uint8_t> readFrame(int& width, int& height) override {
        width = height = 1;
        return {5, 6, 7, 8};
    }
    bool prepareTextures(const engine::DrawList&, size_t) override { return false; }
    bool holdTexture(uint64_t) override { return true; }
    void releaseTexture(uint64_t) override { ++released; }
    void releaseUndrawnCopies() override { ++undrawnCopiesReleases; }
    void endFrame() override { ++framesEnded; }
    [[nodiscard]] engine::Log* toldLog() const { return log(); }

    int framesDrawn = 0;
    int released = 0;
    int framesEnded = 0;
    int undrawnCopiesReleases = 0;
};

// Before the window's renderer comes, no texture holds an image's pixels, or the image cache would let
// them go and the first frame would show nothing.
TEST(LateRenderer, DrawsNothingAndHoldsNoTextureBeforeTheScreenComes) {
    LateRenderer late;
    const engine::DrawList list;
    late.drawFrame(list);
    late.endFrame();
    late.releaseTexture(1);
    EXPECT_FALSE(late.holdTexture(1));
    EXPECT_TRUE(late.prepareTextures(list, 0));
    EXPECT_FALSE(late.drawOffscreen(list, 8, 8));
    EXPECT_TRUE(late.readOffscreen().empty());
    int width = -1, height = -1;
    EXPECT_TRUE(late.readFrame(width, height).empty());
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(LateRenderer, OnceTheScreenComesEveryCallGoesToItWithTheEnginesLog) {
    engine::EventHub events;
    engine::Log log(events, false);
    LateRenderer late;
    late.setLog(&log);  // as the engine does, before the screen is there
    auto made = std::make_unique<Screen>();
    Screen& screen = *made;
    late.attach(std::move(made));
    EXPECT_EQ(screen.toldLog(), &log);

    const engine::DrawList list;
    late.drawFrame(list);
    late.endFrame();
    late.releaseTexture(1);
    late.releaseUndrawnCopies();
    EXPECT_EQ(screen.framesDrawn, 1);
    EXPECT_EQ(screen.framesEnded, 1);
    EXPECT_EQ(screen.released, 1);
    EXPECT_EQ(screen.undrawnCopiesReleases, 1) << "a scene change's copies go on the screen too";
    EXPECT_TRUE(late.holdTexture(1));
    EXPECT_FALSE(late.prepareTextures(list, 0));
    EXPECT_TRUE(late.drawOffscreen(list, 8, 8));
    EXPECT_EQ(late.readOffscreen(), (std::vector<uint8_t>{1, 2, 3, 4}));
    int width = 0, height = 0;
    EXPECT_EQ(late.readFrame(width, height), (std::vector<uint8_t>{5, 6, 7, 8}));
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 1);
}

}  // namespace
}  // namespace runner
