#include "engine/sdl/Backdrop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 12;

// A 3 x 2 image stretched past every edge of a small screen, on SDL's software renderer, which draws
// into pictures as a GPU one does.
class BackdropTest : public testing::Test {
protected:
    BackdropTest()
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          m_renderer(SDL_CreateSoftwareRenderer(m_surface)),
          m_texture(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 3, 2)),
          m_backdrop(std::make_unique<Backdrop>(m_renderer)) {
        paintImage({0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff, 0xff808080, 0xff102030});
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    }
    ~BackdropTest() override {
        m_backdrop.reset();
        SDL_DestroyTexture(m_texture);
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    BackdropTest(const BackdropTest&) = delete;
    BackdropTest& operator=(const BackdropTest&) = delete;

    void paintImage(const std::vector<uint32_t>& argb) {
        SDL_UpdateTexture(m_texture, nullptr, argb.data(), 3 * sizeof(uint32_t));
    }

    [[nodiscard]] Backdrop::Copy stretched(SDL_Color color = {255, 255, 255, 255}) const {
        return {7, m_texture, {0, 0, 3, 2}, {-1.5f, -0.5f, 19.25f, 13.5f}, SDL_FLIP_HORIZONTAL, color, false};
    }

    // The screen after drawing with draw, from black.
    template <typename Draw>
    std::vector<uint32_t> screenAfter(Draw draw) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        draw();
        SDL_RenderFlush(m_renderer);
        std::vector<uint32_t> pixels(kWidth * kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&pixels[y * kWidth], static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch,
                        kWidth * sizeof(uint32_t));
        return pixels;
    }

    std::vector<uint32_t> copiedDirectly(const Backdrop::Copy& copy) {
        return screenAfter([&] {
            SDL_SetTextureColorMod(m_texture, copy.color.r, copy.color.g, copy.color.b);
            const SDL_FPoint corner{0, 0};
            SDL_RenderCopyExF(m_renderer, m_texture, &copy.source, &copy.destination, 0, &corner, copy.flip);
        });
    }

    // One screen frame of copy: false when the backdrop left it to be drawn as usual.
    bool frameWith(const Backdrop::Copy& copy) {
        SDL_SetTextureColorMod(m_texture, copy.color.r, copy.color.g, copy.color.b);
        const bool drawn = m_backdrop->draw(copy, kWidth, kHeight);
        m_backdrop->endScreenFrame();
        return drawn;
    }
    // The frames before copy gets its picture.
    void settle(const Backdrop::Copy& copy) {
        for (int frame = 1; frame < Backdrop::kSteadyFrames; ++frame)
            ASSERT_FALSE(frameWith(copy)) << "frame " << frame;
    }
    std::vector<uint32_t> throughThePicture(const Backdrop::Copy& copy) {
        return screenAfter([&] { EXPECT_TRUE(frameWith(copy)); });
    }

    SDL_Surface* m_surface;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture;
    std::unique_ptr<Backdrop> m_backdrop;
};

TEST_F(BackdropTest, ACopySteadyForItsFramesGetsAPictureOfItsOwnPixelsAsLongAsItIsAskedFor) {
    const std::vector<uint32_t> direct = copiedDirectly(stretched());
    settle(stretched());
    EXPECT_EQ(throughThePicture(stretched()), direct);
    EXPECT_EQ(m_backdrop->bytes(), size_t{kWidth * kHeight * 4});

    // Its texture's pixels never change under one image; were they to, the picture would still show the
    // copy it was painted of.
    paintImage(std::vector<uint32_t>(6, 0xff000000));
    EXPECT_EQ(throughThePicture(stretched()), direct) << "drawn from the picture, not painted again";
}

TEST_F(BackdropTest, AnotherCopyIsLeftToBeDrawnUntilItTooIsSteady) {
    settle(stretched());
    (void)throughThePicture(stretched());
    const SDL_Color tint{255, 128, 0, 255};
    EXPECT_FALSE(frameWith(stretched(tint)));
    EXPECT_EQ(m_backdrop->bytes(), 0u) << "the old picture goes at once";

    for (int frame = 2; frame < Backdrop::kSteadyFrames; ++frame)
        ASSERT_FALSE(frameWith(stretched(tint)));
    const std::vector<uint32_t> tinted = throughThePicture(stretched(tint));
    EXPECT_EQ(tinted, copiedDirectly(stretched(tint)));
    EXPECT_NE(tinted, copiedDirectly(stretched()));
}

TEST_F(BackdropTest, ACopyThatKeepsChangingNeverGetsOne) {
    for (int frame = 0; frame < 3 * Backdrop::kSteadyFrames; ++frame)
        ASSERT_FALSE(frameWith(stretched({255, static_cast<uint8_t>(frame % 2 * 255), 255, 255})));
    EXPECT_EQ(m_backdrop->bytes(), 0u);
}

TEST_F(BackdropTest, AScreenFrameWithoutItLetsThePictureGoAndTheCopyStartsAnew) {
    settle(stretched());
    EXPECT_TRUE(frameWith(stretched()));
    m_backdrop->endScreenFrame();
    EXPECT_EQ(m_backdrop->bytes(), 0u);
    settle(stretched());
}

// A scene coming in has its pixels and its textures at once: no picture adds to them.
TEST_F(BackdropTest, AFrameThatMakesManyTexturesLetsThePictureGoAndHoldsTheNextOff) {
    settle(stretched());
    EXPECT_TRUE(frameWith(stretched()));
    m_backdrop->texturesMade(Backdrop::kCalmBytes);
    EXPECT_TRUE(frameWith(stretched())) << "a few textures are no scene";

    m_backdrop->texturesMade(Backdrop::kCalmBytes / 2);
    m_backdrop->texturesMade(Backdrop::kCalmBytes / 2 + 1);
    EXPECT_TRUE(frameWith(stretched())) << "drawn from the picture still in the busy frame";
    EXPECT_EQ(m_backdrop->bytes(), 0u);
    settle(stretched());
    EXPECT_TRUE(frameWith(stretched()));
}

TEST(BackdropCovers, OnlyACopyOverEveryPixelOfTheScreen) {
    struct Case {
        SDL_FRect destination;
        bool covers;
    };
    const Case cases[] = {
        {{0, 0, kWidth, kHeight}, true},
        {{-3, -2, kWidth + 6, kHeight + 4}, true},
        {{0.5f, 0, kWidth, kHeight}, false},
        {{0, 0, kWidth, kHeight - 0.5f}, false},
        {{-1, -1, kWidth, kHeight + 2}, false},
    };
    for (const Case& c : cases) {
        const Backdrop::Copy copy{1, nullptr, {0, 0, 1, 1}, c.destination, SDL_FLIP_NONE, {}, false};
        EXPECT_EQ(Backdrop::covers(copy, kWidth, kHeight), c.covers)
            << c.destination.x << "," << c.destination.y << " " << c.destination.w << "x" << c.destination.h;
    }
}

}  // namespace
}  // namespace engine
