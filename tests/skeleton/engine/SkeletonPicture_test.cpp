#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "EngineTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/sdl/SdlDecoders.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/services/ImageCache.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/SkeletonNode.h"

namespace skeleton {
namespace {

using engine::Color4;

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kNothing{0, 0, 0, 0};

using testing::Picture;

testing::AssertionResult near(Color4 actual, Color4 expected) {
    return testing::near(actual, expected, 2);
}

// Skeletons read from small hand-made files in a folder of their own, drawn by the software renderer
// into a transparent picture whose pixels are design-space points.
class SkeletonPictureTest : public ::testing::Test {
protected:
    // The renderer reports what it cannot draw in the engine's log.
    SkeletonPictureTest() { m_renderer->setLog(&m_engine.log()); }

    // A PNG of width x height pixels given row by row from the top, straight as they are written.
    void writePage(const std::string& name, int width, const std::vector<Color4>& pixels) const {
        const int height = static_cast<int>(pixels.size()) / width;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(surface->pitch) * y,
                        &pixels[static_cast<size_t>(y * width)], static_cast<size_t>(width) * 4);
        EXPECT_EQ(IMG_SavePNG(surface, m_folder.path(name).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }
    // A node of the skeleton and atlas texts, written as "s.json" and "s.atlas".
    engine::RefPtr<SkeletonNode> node(const std::string& json, const std::string& atlas,
                                      PageAlpha pages = PageAlpha::AsWritten) const {
        const std::string atlasFile = m_folder.write("s.atlas", atlas);
        return engine::RefPtr<SkeletonNode>(
            SkeletonNode::createWithFiles(m_folder.write("s.json", json), atlasFile, 1, pages));
    }
    // list drawn into a width x height picture over a transparent background, its pages decoded first.
    Picture picture(const engine::DrawList& list, int width, int height) {
        m_engine.images().finishDecoding();
        m_renderer->drawOffscreen(list, width, height);
        return {m_renderer->readOffscreen(), width};
    }
    Picture picture(SkeletonNode& node, int width, int height) {
        engine::DrawList list;
        node.visit(list, engine::AffineTransform::identity());
        return picture(list, width, height);
    }
    // node drawn over a square of background colour filling a 64 x 64 picture.
    Picture over(Color4 background, SkeletonNode& node) {
        engine::DrawList list;
        engine::TexturedQuad square;
        square.size = {64, 64};
        square.color = background;
        list.add(square);
        node.visit(list, engine::AffineTransform::identity());
        return picture(list, 64, 64);
    }

    engine::Engine m_engine{engine::withSdlDecoders({})};
    test::TempFolder m_folder;
    std::unique_ptr<engine::SdlRenderer> m_renderer = engine::SdlRenderer::headless(64, 64);
};

// The mesh's image is 8 x 4 pixels, its left half whitespace stripped by the packer, which put the rest
// at the page's left edge: the mesh maps that whitespace off the page. The region beside it is red.
constexpr const char* kEdgeAtlas =
    "page.png\nsize: 8, 4\n"
    "edge\n  bounds: 0, 0, 4, 4\n  offsets: 4, 0, 8, 4\n"
    "dot\n  bounds: 4, 0, 4, 4\n";
constexpr const char* kEdgeSkeleton = R"({"bones": [{"name": "root"}],
    "slots": [{"name": "mesh", "bone": "root", "attachment": "edge"}, {"name": "dot", "bone": "root", "attachment": "dot"}],
    "skins": [{"name": "default", "attachments": {
        "mesh": {"edge": {"type": "mesh", "uvs": [0, 1, 1, 1, 1, 0, 0, 0], "triangles": [0, 1, 2, 2, 3, 0],
                          "vertices": [0, 0, 80, 0, 80, 40, 0, 40], "hull": 4, "width": 80, "height": 40}},
        "dot": {"dot": {"x": 170, "y": 20, "width": 40, "height": 40}}}}]})";

TEST_F(SkeletonPictureTest, MeshAtAPageEdgeKeepsTheAttachmentsBatchedWithIt) {
    std::vector<Color4> page;
    for (int i = 0; i < 32; ++i)
        page.push_back(i % 8 < 4 ? kGreen : kRed);
    writePage("page.png", 8, page);
    test::EngineLogLines log(m_engine);
    const engine::RefPtr<SkeletonNode> skeleton = node(kEdgeSkeleton, kEdgeAtlas);
    ASSERT_TRUE(skeleton->skeleton());
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "Mesh edge reaches past the edge of its atlas page: that part is not drawn"});
    const Picture drawn = picture(*skeleton, 200, 50);
    EXPECT_TRUE(near(drawn.atPoint(20, 20), kNothing));
    EXPECT_TRUE(near(drawn.atPoint(60, 20), kGreen));
    EXPECT_TRUE(near(drawn.atPoint(170, 20), kRed));
}

// A 40 x 40 region attachment of the one-pixel region "dot", centred on (20, 20); slotFields are added to
// its slot.
std::string dotSkeleton(const std::string& slotFields = "") {
    return R"({"bones": [{"name": "root"}],
        "slots": [{"name": "dot", "bone": "root", "attachment": "dot")" +
           slotFields + R"(}],
        "skins": [{"name": "default", "attachments": {"dot": {"dot": {"x": 20, "y": 20, "width": 40, "height": 40}}}}]})";
}

struct AlphaCase {
    const char* what;
    const char* atlas;
    PageAlpha loaded;  // how the atlas was loaded
    bool premultipliedSetting;
    Color4 overWhite;
};

void PrintTo(const AlphaCase& alphaCase, std::ostream* out) {
    *out << alphaCase.what;
}

class PremultipliedPageTest : public SkeletonPictureTest, public ::testing::WithParamInterface<AlphaCase> {};

// The page's one pixel is half-transparent red, its colour multiplied by its alpha as a premultiplied
// page holds it: (128, 0, 0, 128). Over white, half red is (255, 127, 127); taken as straight, the same
// pixel comes out murky (191, 127, 127).
TEST_P(PremultipliedPageTest, DrawsThePixelAsItsAtlasOrTheSettingSays) {
    writePage("page.png", 1, {{128, 0, 0, 128}});
    const engine::RefPtr<SkeletonNode> skeleton = node(dotSkeleton(), GetParam().atlas, GetParam().loaded);
    skeleton->setPremultipliedAlpha(GetParam().premultipliedSetting);
    EXPECT_TRUE(near(over({255, 255, 255, 255}, *skeleton).atPoint(20, 20), GetParam().overWhite));
}

constexpr const char* kNewStyle = "page.png\nsize: 1, 1\npma: true\ndot\n  bounds: 0, 0, 1, 1\n";
constexpr const char* kStraightNewStyle = "page.png\nsize: 1, 1\ndot\n  bounds: 0, 0, 1, 1\n";
constexpr const char* kOldStyle =
    "\npage.png\nsize: 1, 1\nformat: RGBA8888\nfilter: Linear, Linear\nrepeat: none\n"
    "dot\n  rotate: false\n  xy: 0, 0\n  size: 1, 1\n  orig: 1, 1\n  offset: 0, 0\n  index: -1\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, PremultipliedPageTest,
    ::testing::Values(
        AlphaCase{"FlaggedPage", kNewStyle, PageAlpha::AsWritten, false, {255, 127, 127, 255}},
        AlphaCase{"OldStylePageWithTheSetting", kOldStyle, PageAlpha::AsWritten, true, {255, 127, 127, 255}},
        AlphaCase{"OldStylePageLoadedPremultiplied",
                  kOldStyle,
                  PageAlpha::Premultiplied,
                  false,
                  {255, 127, 127, 255}},
        AlphaCase{"OldStylePageAlone", kOldStyle, PageAlpha::AsWritten, false, {191, 127, 127, 255}}),
    [](const ::testing::TestParamInfo<AlphaCase>& info) { return std::string(info.param.what); });

struct BlendCase {
    const char* blend;
    Color4 overGrey;
    std::vector<std::string> log;
};

// A white page under an orange slot over grey. Multiplied, each channel of the grey is scaled by orange's;
// the software renderer cannot screen, so that slot draws as normal and the renderer says so once.
TEST_F(SkeletonPictureTest, SlotsBlendAsTheirFileSays) {
    writePage("page.png", 1, {{255, 255, 255, 255}});
    const std::vector<BlendCase> cases = {
        {"multiply", {200, 100, 0, 255}, {}},
        {"screen", {255, 128, 0, 255}, {"This renderer cannot blend screen: drawn as normal"}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.blend);
        test::EngineLogLines log(m_engine);
        const engine::RefPtr<SkeletonNode> skeleton = node(
            dotSkeleton(std::string(R"(, "color": "ff8000ff", "blend": ")") + c.blend + "\""), kNewStyle);
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_TRUE(near(over({200, 200, 200, 255}, *skeleton).atPoint(20, 20), c.overGrey));
        EXPECT_EQ(log.lines(), c.log);
    }
}

struct DarkCase {
    const char* what;
    Color4 pixel;  // of the page, as written
    const char* atlas;
    const char* blend;
    Color4 background;
    Color4 expected;
};

// The page is mid grey, the slot's light colour red and its dark colour blue: black in the page turns
// blue, white red, and the grey half of each, (128, 0, 127). Half-transparent grey on a premultiplied
// page shows that over white at half alpha. Adding, the same adds to the background; multiplying, the
// light colour alone multiplies it.
TEST_F(SkeletonPictureTest, TintBlackTurnsThePagesBlackIntoTheDarkColour) {
    constexpr Color4 kGrey{128, 128, 128, 255};
    constexpr Color4 kWhite{255, 255, 255, 255};
    const std::vector<DarkCase> cases = {
        {"straight page", kGrey, kStraightNewStyle, "normal", kWhite, {128, 0, 127, 255}},
        {"premultiplied page", {64, 64, 64, 128}, kNewStyle, "normal", kWhite, {191, 127, 191, 255}},
        {"additive", kGrey, kStraightNewStyle, "additive", {100, 100, 100, 255}, {228, 100, 227, 255}},
        {"multiply", kGrey, kStraightNewStyle, "multiply", kWhite, {128, 0, 0, 255}},
    };
    for (const DarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A page of its own: the image cache keeps the one it read by name.
        const std::string page = std::string(c.what) + ".png";
        writePage(page, 1, {c.pixel});
        std::string atlas = c.atlas;
        atlas.replace(0, atlas.find('\n'), page);
        const engine::RefPtr<SkeletonNode> skeleton =
            node(dotSkeleton(std::string(R"(, "color": "ff0000ff", "dark": "0000ff", "blend": ")") + c.blend +
                             "\""),
                 atlas);
        EXPECT_TRUE(near(over(c.background, *skeleton).atPoint(20, 20), c.expected));
    }
}

struct TintBlackKeyCase {
    const char* version;
    const char* timeline;
};

// Keyed at half a second: light blue and dark white make the grey page (127, 127, 255).
TEST_F(SkeletonPictureTest, TwoColourKeysTintBothColours) {
    writePage("page.png", 1, {{128, 128, 128, 255}});
    const std::vector<TintBlackKeyCase> cases = {
        {"3.8.99", R"("twoColor": [{"time": 0.5, "light": "0000ffff", "dark": "ffffff"}])"},
        {"4.1.20", R"("rgba2": [{"time": 0.5, "light": "0000ffff", "dark": "ffffff"}])"},
        {"4.1.20", R"("rgb2": [{"time": 0.5, "light": "0000ff", "dark": "ffffff"}])"},
    };
    for (const TintBlackKeyCase& c : cases) {
        SCOPED_TRACE(c.timeline);
        std::string json = dotSkeleton(R"(, "color": "ff0000ff", "dark": "00ff00")");
        json.insert(1, std::string(R"("skeleton": {"spine": ")") + c.version +
                           R"("}, "animations": {"flash": {"slots": {"dot": {)" + c.timeline + "}}}}, ");
        const engine::RefPtr<SkeletonNode> skeleton = node(json, kStraightNewStyle);
        EXPECT_TRUE(near(over({200, 200, 200, 255}, *skeleton).atPoint(20, 20), {128, 127, 0, 255}));
        ASSERT_TRUE(skeleton->setAnimation(0, "flash", false));
        skeleton->update(0.5f);
        EXPECT_TRUE(near(over({200, 200, 200, 255}, *skeleton).atPoint(20, 20), {127, 127, 255, 255}));
    }
}

// The page was never written: its region is left out rather than drawn as a white square.
TEST_F(SkeletonPictureTest, AttachmentsOfAMissingPageAreLeftOut) {
    const engine::RefPtr<SkeletonNode> skeleton = node(dotSkeleton(), kStraightNewStyle);
    ASSERT_TRUE(skeleton->skeleton());
    engine::DrawList list;
    skeleton->draw(list, {});
    EXPECT_TRUE(list.commands().empty());
    EXPECT_TRUE(near(over({0, 0, 255, 255}, *skeleton).atPoint(20, 20), {0, 0, 255, 255}));
}

struct ExportCase {
    std::string folder;
    const char* json;
    const char* atlas;
    engine::Vec2 offset;  // where the skeleton's origin goes, drawn at half size
    int width;
    int height;
    std::array<double, 3> meanOverWhite;  // of the picture, red, green and blue
    std::array<double, 3> meanOverBlack;
};

std::array<double, 3> meanColour(const Picture& picture) {
    std::array<double, 3> sum{};
    for (size_t i = 0; i < picture.rgba.size(); i += 4)
        for (size_t channel = 0; channel < 3; ++channel)
            sum[channel] += picture.rgba[i + channel];
    const double pixels = static_cast<double>(picture.rgba.size() / 4);
    return {sum[0] / pixels, sum[1] / pixels, sum[2] / pixels};
}

// The artists' exports in their setup pose, over white and over black, keep the mean colours they had
// when their pictures were looked at and found right: a lost attachment or batch, or a region drawn from
// the wrong place, moves them by far more than a unit.
TEST_F(SkeletonPictureTest, ThirdPartyExportsDrawAsTheyDid) {
    SKIP_WITHOUT_EXTERNAL(test::kRay3k);
    SKIP_WITHOUT_EXTERNAL(test::kPsxDisk);
    const std::vector<ExportCase> cases = {
        {test::kRay3k,
         "ray3k.json",
         "textures.atlas",
         {-120, -100},
         272,
         90,
         {212.39, 216.88, 245.49},
         {112.00, 116.49, 145.10}},
        {test::kRay3k,
         "libgdx.json",
         "textures.atlas",
         {-170, -124},
         204,
         40,
         {213.61, 167.57, 166.57},
         {69.28, 23.24, 22.24}},
        {test::kPsxDisk,
         "PSX Disk.json",
         "PSX Disk.atlas",
         {128, 128},
         256,
         256,
         {184.53, 181.50, 197.27},
         {63.76, 60.73, 76.50}},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.json);
        const engine::RefPtr<SkeletonNode> skeleton(
            SkeletonNode::createWithFiles(c.folder + c.json, c.folder + c.atlas, 1));
        ASSERT_TRUE(skeleton->skeleton());
        for (const uint8_t background : {uint8_t{255}, uint8_t{0}}) {
            engine::DrawList list;
            engine::TexturedQuad square;
            square.size = {static_cast<float>(c.width), static_cast<float>(c.height)};
            square.color = {background, background, background, 255};
            list.add(square);
            skeleton->draw(list, {0.5f, 0, 0, 0.5f, c.offset.x, c.offset.y});
            const std::array<double, 3> mean = meanColour(picture(list, c.width, c.height));
            const std::array<double, 3>& expected = background ? c.meanOverWhite : c.meanOverBlack;
            for (size_t channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(mean[channel], expected[channel], 1)
                    << "channel " << channel << " over " << int(background);
        }
    }
}

}  // namespace
}  // namespace skeleton
