#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/render/Image.h"
#include "engine/render/Pixels.h"

namespace engine {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kWhite{255, 255, 255, 255};
// Also what a frame shows wherever nothing is drawn, so a black probe means "outside the shape".
constexpr Color4 kBlack{0, 0, 0, 255};

// One colour per pixel, row by row from the top, as four bytes in the order red, green, blue,
// alpha.
std::vector<uint8_t> pixelsOf(std::initializer_list<Color4> colors) {
    std::vector<uint8_t> rgba;
    for (Color4 c : colors)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return rgba;
}

using testing::near;
using testing::Picture;

TexturedQuad makeQuad(const Image* image, AffineTransform transform, Size size, Color4 color,
                      BlendMode blend = BlendMode::Normal) {
    // Fields not set here keep their defaults. A null image gives a plain rectangle in the given
    // colour; with an image, the colour tints it, so white leaves it unchanged.
    TexturedQuad q;
    q.image = image;
    q.size = size;
    q.transform = transform;
    q.color = color;
    q.blend = blend;
    return q;
}

class SdlRendererTest : public testing::Test {
protected:
    // 2x2: red, green on the top row; blue, white below.
    std::unique_ptr<Image> m_quadrants =
        std::make_unique<Image>("quadrants", 2, 2, pixelsOf({kRed, kGreen, kBlue, kWhite}));
    std::unique_ptr<Image> m_white = std::make_unique<Image>("white", 1, 1, pixelsOf({kWhite}));
    // Declared last and so destroyed first, while the images it has drawn still exist. Tests that
    // need another size or budget replace it.
    std::unique_ptr<SdlRenderer> m_renderer = SdlRenderer::headless(1024, 768);

    Picture frame(const DrawList& list) {
        Picture picture;
        int height = 0;
        m_renderer->drawFrame(list);
        // Read between drawing and ending the frame. The height is asked for only because
        // readFrame returns it; Picture keeps the width.
        picture.rgba = m_renderer->readFrame(picture.width, height);
        m_renderer->endFrame();
        return picture;
    }
};

// Vertices 0, 1 and 2 make a red right triangle at (600, 100) with legs of 100.
TriangleMesh redTriangle(std::vector<uint16_t> indices) {
    TriangleMesh mesh;
    mesh.vertices = {{{600, 100}, {0, 0}, kRed}, {{700, 100}, {1, 0}, kRed}, {{600, 200}, {0, 1}, kRed}};
    // The indices come from the caller, so one set of vertices serves both valid and broken
    // meshes.
    mesh.indices = std::move(indices);
    return mesh;
}

struct Probe {
    int x, y;  // output pixels, y down
    Color4 color;
};

struct PictureCase {
    const char* name;
    // The images come in as arguments because the table is built before any fixture exists.
    std::function<void(DrawList&, const Image& quadrants, const Image& white)> build;
    std::vector<Probe> probes;
};

// Makes GoogleTest print the name of a failing case in place of its raw bytes.
void PrintTo(const PictureCase& pictureCase, std::ostream* out) {
    *out << pictureCase.name;
}

class SdlRendererPicture : public SdlRendererTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(SdlRendererPicture, ShowsExpectedPixels) {
    DrawList list;
    GetParam().build(list, *m_quadrants, *m_white);
    const Picture picture = frame(list);
    // With a wrong width the probes would land on other pixels, so the test stops here.
    ASSERT_EQ(picture.width, 1024);
    for (const Probe& probe : GetParam().probes)
        EXPECT_TRUE(near(picture.at(probe.x, probe.y), probe.color, 3)) << "at " << probe.x << "," << probe.y;
}

// Draw lists measure y upwards and probes measure it downwards, so design height h is output row
// 768 - h. The first square covers heights 100 to 150, rows 618 to 668: the probe at row 643 is
// red, and the one at row 125, where an unflipped square would be, stays black.
INSTANTIATE_TEST_SUITE_P(
    Frames, SdlRendererPicture,
    testing::Values(
        PictureCase{"SolidRectangleIsFlippedToYDown",
                    [](DrawList& list, const Image&, const Image&) {
                        list.add(makeQuad(nullptr, AffineTransform::translation(100, 100), {50, 50}, kRed));
                    },
                    {{125, 643, kRed}, {125, 125, kBlack}, {160, 643, kBlack}}},
        PictureCase{
            "ImageKeepsItsTopRowOnTop",
            [](DrawList& list, const Image& quadrants, const Image&) {
                list.add(makeQuad(&quadrants, AffineTransform::translation(200, 200), {100, 100}, kWhite));
            },
            {{220, 488, kRed}, {280, 488, kGreen}, {220, 548, kBlue}, {280, 548, kWhite}}},
        PictureCase{"RotationTurnsClockwiseAboutTheQuadsOrigin",
                    [](DrawList& list, const Image&, const Image& white) {
                        // The rotation applies first, then the shift. Turned clockwise, the 200
                        // long side points down from (500, 400), so the quad covers x 500 to 520
                        // and rows 368 to 568. The probe at (600, 358) is where it would lie
                        // unturned.
                        const AffineTransform t =
                            AffineTransform::translation(500, 400) * AffineTransform::rotation(90);
                        list.add(makeQuad(&white, t, {200, 20}, kGreen));
                    },
                    {{510, 468, kGreen}, {510, 560, kGreen}, {510, 360, kBlack}, {600, 358, kBlack}}},
        PictureCase{"FlipMirrorsInsideTheBox",
                    [](DrawList& list, const Image& quadrants, const Image&) {
                        TexturedQuad q =
                            makeQuad(&quadrants, AffineTransform::translation(200, 200), {100, 100}, kWhite);
                        // The box stays at x 200 to 300; only the image's columns change places,
                        // so green comes to the left.
                        q.flipX = true;
                        list.add(q);
                    },
                    {{220, 488, kGreen}, {280, 488, kRed}, {220, 548, kWhite}}},
        PictureCase{"MirroringTransformMirrorsTheImage",
                    [](DrawList& list, const Image& quadrants, const Image&) {
                        // Local x from 0 to 100 lands on 300 down to 200. The box is the same as
                        // in the flip case, but the mirroring comes from the transform, which also
                        // reverses the order of the corners.
                        const AffineTransform t =
                            AffineTransform::translation(300, 200) * AffineTransform::scaling(-1, 1);
                        list.add(makeQuad(&quadrants, t, {100, 100}, kWhite));
                    },
                    {{220, 488, kGreen}, {280, 488, kRed}, {280, 548, kBlue}}},
        PictureCase{"AdditiveBlendAdds",
                    [](DrawList& list, const Image&, const Image& white) {
                        const AffineTransform t = AffineTransform::translation(0, 0);
                        list.add(makeQuad(&white, t, {100, 100}, {100, 0, 0, 255}, BlendMode::Additive));
                        list.add(makeQuad(&white, t, {100, 100}, {0, 100, 0, 255}, BlendMode::Additive));
                        // This quad has no image, so plain rectangles must obey the blend mode
                        // too. Where the three overlap, one channel comes from each.
                        list.add(makeQuad(nullptr, t, {50, 50}, {0, 0, 100, 255}, BlendMode::Additive));
                    },
                    {{75, 718, {100, 100, 0, 255}}, {25, 743, {100, 100, 100, 255}}}},
        PictureCase{
            "MultiplyDarkensByTheColour",
            [](DrawList& list, const Image&, const Image& white) {
                const AffineTransform t = AffineTransform::translation(0, 0);
                list.add(makeQuad(nullptr, t, {100, 100}, {200, 200, 200, 255}));
                // 200 * 128 / 255 is about 100, 255 keeps the 200 and 0 gives black, hence (200,
                // 100, 0).
                list.add(makeQuad(&white, t, {50, 100}, {255, 128, 0, 255}, BlendMode::Multiply));
                // The shear moves a point right by a fifth of its height. At height 50 the quad
                // spans x 60 to 100, around the probe at 75 and clear of the first multiplied
                // quad, which ends at 50.
                TexturedQuad skewed = makeQuad(&white, {1, 0, 0.2f, 1, 50, 0}, {40, 100}, {0, 128, 255, 255});
                skewed.blend = BlendMode::Multiply;
                list.add(skewed);
            },
            {{25, 718, {200, 100, 0, 255}}, {75, 718, {0, 100, 200, 255}}}},
        PictureCase{"OpacityBlendsOverWhatIsBelow",
                    [](DrawList& list, const Image&, const Image& white) {
                        const AffineTransform t = AffineTransform::translation(0, 0);
                        list.add(makeQuad(nullptr, t, {100, 100}, kGreen));
                        // Alpha 128 of 255 takes about half of each colour: red 128, and 127 left
                        // of the green.
                        list.add(makeQuad(&white, t, {100, 100}, {255, 0, 0, 128}));
                    },
                    {{50, 718, {128, 127, 0, 255}}}},
        PictureCase{"SkewedQuadIsAParallelogram",
                    [](DrawList& list, const Image&, const Image& white) {
                        // Points move right by half their height. Near the top, 90 units up, the
                        // quad spans x 345 to 445; near the bottom, 10 units up, 305 to 405. So
                        // the probes at x 310 and 440 swap colours between the two rows.
                        const AffineTransform shear{1, 0, 0.5f, 1, 300, 300};
                        list.add(makeQuad(&white, shear, {100, 100}, kBlue));
                    },
                    {{440, 378, kBlue}, {310, 378, kBlack}, {310, 458, kBlue}, {440, 458, kBlack}}},
        PictureCase{"MeshUsesItsVertexColours",
                    [](DrawList& list, const Image&, const Image&) {
                        // The probes are 20 units and 90 units in from the right angle along both
                        // legs. The legs are 100 long, so the first is inside the triangle and the
                        // second past its long side.
                        list.add(redTriangle({0, 1, 2}));
                    },
                    {{620, 648, kRed}, {690, 578, kBlack}}},
        PictureCase{"MeshReachingPastItsImageKeepsItsBatch",
                    [](DrawList& list, const Image&, const Image& white) {
                        // u runs from -0.5 at x 600 to 1 at x 750: the third left of the square is off
                        // the image. The unrelated triangle after it shares its batch.
                        TriangleMesh square;
                        square.image = &white;
                        square.vertices = {{{600, 100}, {-0.5f, 1}, kGreen},
                                           {{750, 100}, {1, 1}, kGreen},
                                           {{750, 200}, {1, 0}, kGreen},
                                           {{600, 200}, {-0.5f, 0}, kGreen}};
                        square.indices = {0, 1, 2, 2, 3, 0};
                        list.add(square);
                        TriangleMesh other = redTriangle({0, 1, 2});
                        other.image = &white;
                        // Moves the triangle to x 900, clear of the square, so that its probe at
                        // 920 can be red only if the triangle itself was drawn.
                        for (MeshVertex& v : other.vertices)
                            v.position.x += 300;
                        list.add(other);
                    },
                    {{640, 618, kBlack}, {660, 618, kGreen}, {740, 580, kGreen}, {920, 648, kRed}}},
        PictureCase{"MeshTriangleWithAMissingVertexIsLeftOutAlone",
                    [](DrawList& list, const Image&, const Image&) {
                        // The middle triangle names vertex 7 where only 0 to 2 exist. The other
                        // two cover the same area, so the picture must equal that of a single
                        // triangle.
                        list.add(redTriangle({0, 1, 2, 0, 7, 2, 0, 1, 2}));
                    },
                    {{620, 648, kRed}, {690, 578, kBlack}}}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

// The software renderer has no screen blending: it draws as normal and says so once.
TEST_F(SdlRendererTest, ABlendItCannotDrawFallsBackToNormalAndIsReportedOnce) {
    Engine engine;
    m_renderer->setLog(&engine.log());
    std::vector<std::string> lines;
    engine.events().addListener([&](const Event& event) {
        if (event.kind == "log")
            lines.push_back(std::get<std::string>(*event.field("text")));
    });
    DrawList list;
    const AffineTransform t = AffineTransform::translation(0, 0);
    list.add(makeQuad(nullptr, t, {100, 100}, {0, 0, 255, 255}));
    list.add(makeQuad(&*m_white, t, {50, 100}, {255, 0, 0, 255}, BlendMode::Screen));
    TriangleMesh mesh = redTriangle({0, 1, 2});
    mesh.blend = BlendMode::Screen;
    list.add(mesh);
    for (int i = 0; i < 2; ++i) {
        const Picture picture = frame(list);
        EXPECT_TRUE(near(picture.at(25, 718), kRed, 0));
        EXPECT_TRUE(near(picture.at(620, 648), kRed, 0));
    }
    EXPECT_EQ(lines, std::vector<std::string>{"This renderer cannot blend screen: drawn as normal"});
}

TEST_F(SdlRendererTest, OffscreenPictureIsTransparentWithStraightAlpha) {
    DrawList list;
    // Off screen one unit is one pixel, with no stretching: the quad fills the lower left quarter
    // of the 64 x 32 picture. Straight alpha means red reads back as 255 beside alpha 128;
    // premultiplied it would be 128.
    list.add(makeQuad(m_white.get(), AffineTransform::identity(), {32, 16}, {255, 0, 0, 128}));
    Picture picture;
    ASSERT_TRUE(m_renderer->drawOffscreen(list, 64, 32));
    picture.rgba = m_renderer->readOffscreen();
    picture.width = 64;
    ASSERT_EQ(picture.rgba.size(), 64u * 32u * 4u);
    EXPECT_TRUE(near(picture.at(16, 24), {255, 0, 0, 128}, 2));
    EXPECT_TRUE(near(picture.at(16, 8), {0, 0, 0, 0}, 0));
    EXPECT_TRUE(near(picture.at(48, 24), {0, 0, 0, 0}, 0));
}

TEST_F(SdlRendererTest, DesignSpaceIsStretchedOverTheOutput) {
    // Half the design size each way, so the square at (512, 384) lands on x 256 to 306 and rows
    // 142 to 192. The second probe is just left of it.
    m_renderer = SdlRenderer::headless(512, 384);
    DrawList list;
    list.add(makeQuad(nullptr, AffineTransform::translation(512, 384), {100, 100}, kRed));
    const Picture picture = frame(list);
    ASSERT_EQ(picture.width, 512);
    EXPECT_TRUE(near(picture.at(280, 170), kRed, 0));
    EXPECT_TRUE(near(picture.at(250, 170), kBlack, 0));
}

TEST_F(SdlRendererTest, NewPixelsOfAnImageAreDrawn) {
    DrawList list;
    list.add(makeQuad(m_white.get(), AffineTransform::identity(), {10, 10}, kWhite));
    EXPECT_TRUE(near(frame(list).at(5, 763), kWhite, 0));
    // The first frame has already made a texture from the white pixel, so the renderer must notice
    // the change and not draw its old copy.
    m_white->replacePixels(1, 1, pixelsOf({kBlue}));
    EXPECT_TRUE(near(frame(list).at(5, 763), kBlue, 0));
}

// Past the budget, copies go, those drawn longest ago first; none the frame draws.
TEST_F(SdlRendererTest, PastItsBudgetTheCacheDropsTheTexturesDrawnLongestAgoButNoneOfTheFrame) {
    constexpr size_t kTextureBytes = 10 * 10 * 4;
    // Room for two of the 400 byte squares.
    m_renderer = SdlRenderer::headless(1024, 768, {.textureBudgetBytes = 2 * kTextureBytes});
    std::vector<std::unique_ptr<Image>> squares;
    for (const Color4 color : {kRed, kGreen, kBlue, kWhite}) {
        std::vector<uint8_t> rgba;
        for (int pixel = 0; pixel < 100; ++pixel)
            rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
        squares.push_back(std::make_unique<Image>("square", 10, 10, std::move(rgba)));
    }
    struct Step {
        std::vector<size_t> shown;
        size_t texturesAfter;
    };
    Picture last;
    // The second step drops one of the first two squares. The third draws 1, 2 and 3, so three
    // textures stay although the budget holds two, and square 0 is gone. The fourth makes it again
    // and brings the count back to two.
    for (const Step& step : std::vector<Step>{{{0, 1}, 2}, {{2}, 2}, {{1, 2, 3}, 3}, {{0}, 2}}) {
        DrawList list;
        for (const size_t square : step.shown)
            list.add(makeQuad(squares[square].get(), AffineTransform::translation(20.0f * square, 0),
                              {10, 10}, kWhite));
        last = frame(list);
        EXPECT_EQ(m_renderer->cachedTextureCount(), step.texturesAfter);
    }
    EXPECT_EQ(m_renderer->cachedTextureBytes(), 2 * kTextureBytes);
    EXPECT_TRUE(near(last.at(5, 763), kRed, 0)) << "a texture made again draws as before";
}

// A held texture is the image's only copy once its pixels are gone: the budget never drops it, only its
// release does.
TEST_F(SdlRendererTest, AHeldTextureOutlastsTheBudgetUntilReleased) {
    // With a budget of one byte, every texture is already too much.
    m_renderer = SdlRenderer::headless(1024, 768, {.textureBudgetBytes = 1});
    DrawList list;
    list.add(makeQuad(m_white.get(), AffineTransform::identity(), {10, 10}, kWhite));
    // Holding fails until a draw has made the texture, so the order is draw, hold, then drop the
    // pixels.
    EXPECT_FALSE(m_renderer->holdTexture(m_white->id())) << "no texture yet";
    (void)frame(list);
    ASSERT_TRUE(m_renderer->holdTexture(m_white->id()));
    m_white->dropPixels();
    DrawList others;
    others.add(makeQuad(m_quadrants.get(), AffineTransform::identity(), {10, 10}, kWhite));
    (void)frame(others);
    EXPECT_TRUE(near(frame(list).at(5, 763), kWhite, 0)) << "drawn from the held texture alone";
    m_renderer->releaseTexture(m_white->id());
    // The release takes effect at once, without waiting for a frame. The quadrants' copy is still
    // counted although the budget is one byte: the frame in between did not draw it, but made no
    // new texture either.
    EXPECT_EQ(m_renderer->cachedTextureBytes(), 2u * 2 * 4) << "the quadrants' copy alone";
    EXPECT_TRUE(near(frame(list).at(5, 763), kBlack, 0)) << "neither pixels nor texture: nothing drawn";
}

// Of the copies, those the frame did not draw go; an image's only copy (held) stays, and a copy that goes
// is made again when its image is drawn.
TEST_F(SdlRendererTest, TheCopiesAFrameDidNotDrawGoAndComeBackWhenDrawn) {
    const Image held("held", 1, 1, pixelsOf({kRed}));
    DrawList earlier;
    earlier.add(makeQuad(&held, AffineTransform::identity(), {10, 10}, kWhite));
    earlier.add(makeQuad(m_quadrants.get(), AffineTransform::identity(), {10, 10}, kWhite));
    (void)frame(earlier);
    ASSERT_TRUE(m_renderer->holdTexture(held.id()));
    DrawList now;
    now.add(makeQuad(m_white.get(), AffineTransform::identity(), {10, 10}, kWhite));
    m_renderer->drawFrame(now);
    m_renderer->releaseUndrawnCopies();
    EXPECT_EQ(m_renderer->cachedTextureCount(), 2u) << "the held one and the one drawn";
    m_renderer->endFrame();
    (void)frame(earlier);
    EXPECT_EQ(m_renderer->cachedTextureCount(), 3u) << "the quadrants' copy made again";
}

// 1024 x 1024 images of 4 MB each: a budget of 6 MB makes two textures a call, the second past it.
TEST_F(SdlRendererTest, TexturesArePreparedWithinABudgetAtLeastOneACall) {
    std::vector<std::unique_ptr<Image>> images;
    DrawList list;
    for (int i = 0; i < 5; ++i) {
        images.push_back(std::make_unique<Image>("big", 1024, 1024, std::vector<uint8_t>(4u << 20, 255)));
        list.add(makeQuad(images.back().get(), AffineTransform::identity(), {10, 10}, kWhite));
    }
    list.add(makeQuad(m_white.get(), AffineTransform::identity(), {10, 10}, kWhite));
    // Has a size but no pixels yet. It adds no texture and does not keep the list from counting as
    // complete.
    const Image awaited("on its way", 4, 4);
    list.add(makeQuad(&awaited, AffineTransform::identity(), {10, 10}, kWhite));

    // The first two calls make two big textures apiece. The third has one big one left, and 4 MB
    // leaves room for the small white one as well, so it finishes; the fourth finds nothing to do.
    const std::vector<std::pair<size_t, bool>> expected = {{2, false}, {4, false}, {6, true}, {6, true}};
    for (const auto& [textures, complete] : expected) {
        EXPECT_EQ(m_renderer->prepareTextures(list, 6u << 20), complete);
        EXPECT_EQ(m_renderer->cachedTextureCount(), textures);
    }
    EXPECT_TRUE(m_renderer->prepareTextures(DrawList{}, 0));
    DrawList small;
    small.add(makeQuad(m_quadrants.get(), AffineTransform::identity(), {10, 10}, kWhite));
    EXPECT_TRUE(m_renderer->prepareTextures(small, 0)) << "one texture even past a budget of nothing";
    EXPECT_EQ(m_renderer->cachedTextureCount(), 7u);
}

// Pictures of one size after another, or of another size, each come out whole.
TEST_F(SdlRendererTest, OffscreenPicturesOfOneSizeOrAnotherComeOutWhole) {
    // The second entry reuses the target of the first, the third needs another size, and the
    // fourth returns to a size whose target may have been replaced.
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{64, 32}, {64, 32}, {20, 40}, {64, 32}}) {
        DrawList list;
        list.add(makeQuad(m_white.get(), AffineTransform::identity(), {10, 10}, kRed));
        Picture picture;
        ASSERT_TRUE(m_renderer->drawOffscreen(list, width, height));
        picture.rgba = m_renderer->readOffscreen();
        picture.width = width;
        ASSERT_EQ(picture.rgba.size(), static_cast<size_t>(width) * height * 4);
        EXPECT_TRUE(near(picture.at(5, height - 5), kRed, 0)) << width << "x" << height;
        // The corner opposite the square must be empty, whatever the target held before.
        EXPECT_TRUE(near(picture.at(width - 1, 0), {0, 0, 0, 0}, 0)) << "cleared: " << width << "x" << height;
    }
}

// The target counts in the texture budget; a picture not read yet stays, however full the budget, until it
// is read, and then its target goes.
TEST_F(SdlRendererTest, TheOffscreenTargetStaysUntilReadAndThenGoes) {
    constexpr size_t kTargetBytes = 64 * 32 * 4;
    constexpr size_t kQuadrantsBytes = 2 * 2 * 4;
    m_renderer = SdlRenderer::headless(1024, 768, {.textureBudgetBytes = kTargetBytes + 8});
    DrawList white;
    white.add(makeQuad(m_white.get(), AffineTransform::identity(), {10, 10}, kWhite));
    ASSERT_TRUE(m_renderer->drawOffscreen(white, 64, 32));
    m_renderer->endFrame();
    EXPECT_EQ(m_renderer->cachedTextureBytes(), kTargetBytes + 4);
    DrawList quadrants;
    quadrants.add(makeQuad(m_quadrants.get(), AffineTransform::identity(), {10, 10}, kWhite));
    (void)frame(quadrants);
    EXPECT_EQ(m_renderer->cachedTextureBytes(), kTargetBytes + kQuadrantsBytes) << "the unread target stays";
    Picture picture{m_renderer->readOffscreen(), 64};
    ASSERT_EQ(picture.rgba.size(), kTargetBytes);
    EXPECT_TRUE(near(picture.at(5, 27), kWhite, 0)) << "the picture drawn frames before";
    EXPECT_EQ(m_renderer->cachedTextureBytes(), kQuadrantsBytes) << "read, its target went";
    EXPECT_TRUE(m_renderer->readOffscreen().empty()) << "read once";
}

// In a window the picture is drawn once the frame is shown, or when it is read before that; the images
// it draws are kept till then, even when everything else lets them go. A second picture of the size, on a
// target of its own, comes out whole too.
TEST(SdlRendererWindowTest, APictureWaitingForItsFrameKeepsItsImages) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 32, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        const std::unique_ptr<SdlRenderer> renderer = SdlRenderer::forWindow(window, {});
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        for (const Color4 colour : {kRed, kWhite}) {
            RefPtr<Image> image(new Image("colour", 1, 1, pixelsOf({colour})));
            image->release();
            DrawList list;
            list.add(makeQuad(image.get(), AffineTransform::identity(), {10, 10}, kWhite));
            ASSERT_TRUE(renderer->drawOffscreen(list, 64, 32));
            image = nullptr;
            const Picture picture{renderer->readOffscreen(), 64};
            ASSERT_EQ(picture.rgba.size(), 64u * 32u * 4u);
            EXPECT_TRUE(near(picture.at(5, 27), colour, 0));
            EXPECT_LT(renderer->cachedTextureBytes(), 64u * 32u * 4u) << "read, its target went";
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A 16:9 picture on a taller output: black bands above and below, the design space squeezed into
// neither, and the frame read back is the picture alone.
TEST(SdlRendererAspect, DrawsThePictureInItsShapeWithBordersAndReadsThePictureAlone) {
    SdlRendererOptions options;
    options.aspect = 16.0f / 9;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::headless(1280, 800, options);
    ASSERT_TRUE(renderer);
    DrawList list;
    list.add(makeQuad(nullptr, AffineTransform::identity(), {1024, 768}, kRed));
    list.add(makeQuad(nullptr, AffineTransform::translation(0, 758), {10, 10}, kWhite));
    renderer->drawFrame(list);

    Picture frame;
    int height = 0;
    frame.rgba = renderer->readFrame(frame.width, height);
    ASSERT_EQ(frame.width, 1280);
    ASSERT_EQ(height, 720);
    EXPECT_TRUE(near(frame.at(5, 5), kWhite, 0));
    EXPECT_TRUE(near(frame.at(20, 20), kRed, 0));
    EXPECT_TRUE(near(frame.at(1279, 719), kRed, 0));

    Picture output{std::vector<uint8_t>(1280 * 800 * 4), 1280};
    SDL_RenderSetViewport(renderer->sdlRenderer(), nullptr);
    ASSERT_EQ(SDL_RenderReadPixels(renderer->sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                   output.rgba.data(), 1280 * 4),
              0);
    for (const Probe& probe : {Probe{640, 39, kBlack}, Probe{640, 40, kRed}, Probe{5, 45, kWhite},
                               Probe{640, 759, kRed}, Probe{640, 760, kBlack}})
        EXPECT_TRUE(near(output.at(probe.x, probe.y), probe.color, 0)) << "at " << probe.x << "," << probe.y;
}

TEST_F(SdlRendererTest, ReadsNoFrameBeforeTheFirst) {
    // Starting from -1 shows that readFrame writes both sizes even when it has no pixels to
    // return.
    int width = -1, height = -1;
    EXPECT_TRUE(m_renderer->readFrame(width, height).empty());
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

}  // namespace
}  // namespace engine
