#include "engine/scene/RenderTarget.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/SdlDecoders.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PngWriter.h"

namespace engine {
namespace {

class RenderTargetTest : public ::testing::Test {
protected:
    RenderTargetTest() {
        EngineOptions options;
        options.writableDir = m_folder.path("");
        options.renderer = SdlRenderer::headless(64, 64);
        m_engine = std::make_unique<Engine>(std::move(options));
        m_engine->events().addListener([this](const Event& event) {
            if (event.kind == "capture")
                m_captures.push_back(std::get<std::string>(*event.field("file")));
        });
        // A 4x4 red square whose centre sits at (10, 6) of a node placed at (20, 0).
        std::vector<uint8_t> rgba;
        // 16 pixels of four bytes each, opaque red.
        for (int i = 0; i < 16; ++i)
            rgba.insert(rgba.end(), {255, 0, 0, 255});
        RefPtr<Image> red(new Image("red", 4, 4, std::move(rgba)));
        red->release();
        m_root = Node::create();
        m_root->setPosition(20, 0);
        Sprite* square = Sprite::createWithImage(red.get());
        square->setPosition(10, 6);
        m_root->addChild(square);
    }

    // RGBA of the picture in the file, or empty.
    static std::vector<uint8_t> decoded(const std::string& file, int& width) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        // Leaves width alone, so a caller that starts from 0 stops at its check of the width and
        // doesn't read pixels from an empty list.
        if (!loaded)
            return {};
        // Brings whatever format the file has into the byte order R, G, B, A that pixelAt reads.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        width = rgba->w;
        const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
        // Copied before the surface is freed, as its pixels go with it.
        std::vector<uint8_t> pixels(bytes, bytes + static_cast<size_t>(rgba->pitch) * rgba->h);
        SDL_FreeSurface(rgba);
        return pixels;
    }
    static std::vector<int> pixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
        // Rows follow one another without gaps. Pixel (30, 3) of a picture 40 wide starts at byte
        // (3 * 40 + 30) * 4 = 600.
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }

    runner::testing::TempFolder m_folder;
    std::vector<std::string> m_captures;  // before the engine, whose listener fills it
    std::unique_ptr<Engine> m_engine;
    // Declared after the engine and so let go before it; the folder, declared first, is removed
    // last.
    RefPtr<Node> m_root;
};

TEST_F(RenderTargetTest, DrawsTheSubtreeWithTheNodesOwnTransformOverTransparency) {
    RenderTarget* target = RenderTarget::create(40, 10);
    ASSERT_NE(target, nullptr);
    target->render(*m_root);
    ASSERT_EQ(target->pixels().size(), 40u * 10u * 4u);
    // The node's offset puts the square's centre at (30, 6), so it covers x 28 to 32 and y 4 to 8.
    // Node y runs upwards and rows run downwards, which makes those rows 2 to 5 of 10: row 3 is
    // red and row 8 is clear. Without the node's own position the red would be at x 10.
    EXPECT_EQ(pixelAt(target->pixels(), 40, 30, 3), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(target->pixels(), 40, 10, 3), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(pixelAt(target->pixels(), 40, 30, 8), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(RenderTargetTest, SavesAPngWithAlphaInTheWritableFolder) {
    RenderTarget* target = RenderTarget::create(40, 10);
    target->render(*m_root);
    std::string error;
    ASSERT_TRUE(target->saveToFile("Image_Save.png", error)) << error;
    EXPECT_EQ(m_captures, (std::vector<std::string>{m_folder.path("Image_Save.png")}));
    int width = 0;
    const std::vector<uint8_t> saved = decoded(m_folder.path("Image_Save.png"), width);
    ASSERT_EQ(width, 40);
    EXPECT_EQ(pixelAt(saved, 40, 30, 3), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(saved, 40, 0, 0)[3], 0);
}

// The renderer holds one picture: a save waiting for the next frame keeps its own when another target
// draws first.
TEST_F(RenderTargetTest, ASaveKeepsItsPictureWhenAnotherTargetDrawsBeforeTheNextFrame) {
    RefPtr<RenderTarget> first = RenderTarget::create(40, 10);
    first->render(*m_root);
    first->saveToFileAsync("first.png");
    RefPtr<Node> empty = Node::create();
    RefPtr<RenderTarget> second = RenderTarget::create(40, 10);
    // Drawing an empty node replaces the renderer's picture with a clear one. Had the first save
    // not kept its own, its file would come out transparent.
    second->render(*empty);
    m_engine->director().step(1.0f / 60);
    // Waits for the save; reading the file earlier could find it absent or incomplete.
    ASSERT_TRUE(RenderTarget::finishPendingSave());
    int width = 0;
    const std::vector<uint8_t> saved = decoded(m_folder.path("first.png"), width);
    ASSERT_EQ(width, 40);
    EXPECT_EQ(pixelAt(saved, 40, 30, 3), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(second->pixels(), 40, 30, 3), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(RenderTargetTest, SavesOnAWorkerAndOutlivesTheTarget) {
    {
        RefPtr<RenderTarget> target = RenderTarget::create(40, 10);
        target->render(*m_root);
        target->saveToFileAsync("first.png");
        // A full path is used as it stands, while the bare name above goes to the writable folder.
        // The target is let go right after this, with its saves not yet waited for.
        target->saveToFileAsync(m_folder.path("second.png"));
    }
    // The events come from the calls themselves, in their order, so they are here before the saves
    // are known to be finished.
    EXPECT_EQ(m_captures,
              (std::vector<std::string>{m_folder.path("first.png"), m_folder.path("second.png")}));
    ASSERT_TRUE(RenderTarget::finishPendingSave());
    for (const char* name : {"first.png", "second.png"}) {
        int width = 0;
        const std::vector<uint8_t> saved = decoded(m_folder.path(name), width);
        ASSERT_EQ(width, 40) << name;
        EXPECT_EQ(pixelAt(saved, 40, 30, 3), (std::vector<int>{255, 0, 0, 255})) << name;
    }
}

// A run that decodes pictures only when they are needed decodes none that a picture cannot show.
TEST(RenderTargetArea, DecodesOnlyTheImagesOnThePicture) {
    runner::testing::TempFolder folder;
    std::string error;
    for (const char* name : {"near.png", "far.png"})
        ASSERT_TRUE(
            PngWriter::savePngAtomically(folder.path(name), 2, 2, std::vector<uint8_t>(16, 200), error));
    EngineOptions options;
    options.resourcesDir = folder.path("");
    options.writableDir = folder.path("writable");
    options.renderer = SdlRenderer::headless(64, 64);
    Engine engine(withSdlDecoders(std::move(options)));
    engine.images().setDecodesOnlyWhenNeeded(true);
    RefPtr<Node> root = Node::create();
    Sprite* near = Sprite::create("near.png");
    Sprite* far = Sprite::create("far.png");
    near->setPosition(5, 5);
    far->setPosition(5, 600);
    root->addChild(near);
    root->addChild(far);

    RenderTarget* target = RenderTarget::create(40, 10);
    target->render(*root);
    EXPECT_FALSE(near->image()->awaitsPixels());
    EXPECT_TRUE(far->image()->awaitsPixels());
    EXPECT_GT(target->pixels()[(4 * 40 + 5) * 4 + 3], 0) << "the near one is drawn";
}

}  // namespace
}  // namespace engine
