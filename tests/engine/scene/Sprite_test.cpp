/*
 * Checks how a sprite derives its size from an image or a part of one, and what it hands to the
 * draw list. Tests set the sprite up, then read its properties or the single quad it draws. They
 * cover changing the image, the placeholder for a missing file, flipping, and the transform,
 * colour and opacity that reach the quad.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/scene/TempAssets.h"
#include "engine/services/ImageCache.h"

namespace engine {
namespace {

class SpriteTest : public testing::TempAssets {
protected:
    // The two images differ in width and height, so a change of image always shows in the sprite's
    // size.
    SpriteTest() {
        writeImage("wide.png", 40, 20);
        writeImage("tall.png", 30, 50);
    }
};

TEST_F(SpriteTest, TakesItsSizeFromTheImageAndCentresItsAnchor) {
    Sprite* sprite = Sprite::create("wide.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->image(), nullptr);
    EXPECT_EQ(sprite->contentSize(), Size(40, 20));
    EXPECT_EQ(sprite->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(describedField(*sprite, "image"), EventValue(std::string("wide.png")));
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(SpriteTest, ATextureRectSetsTheSizeAndTheSource) {
    Sprite* sprite = Sprite::create("wide.png", Rect(10, 5, 20, 10));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), Size(20, 10));
    // The same rectangle gives both the content size and the part of the image that is drawn.
    EXPECT_EQ(onlyQuadOf(*sprite).source, Rect(10, 5, 20, 10));
}

TEST_F(SpriteTest, ChangingTheImageResetsTheSizeAndKeepsTheTransform) {
    Sprite* sprite = Sprite::create("wide.png");
    sprite->setPosition(100, 200);
    sprite->setScaleX(2);
    sprite->setScaleY(3);
    sprite->setRotation(45);
    // Set before the image changes, to show which state survives: the texture rectangle gives way
    // to the new image's full size, while the flip stays.
    sprite->setTextureRect(Rect(0, 0, 10, 10));
    sprite->setFlippedX(true);

    sprite->setImage("tall.png");
    EXPECT_EQ(sprite->contentSize(), Size(30, 50));
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 30, 50));
    EXPECT_EQ(describedField(*sprite, "image"), EventValue(std::string("tall.png")));

    Image* wide = m_engine->images().image("wide.png");
    // The other way to set an image, by pointer instead of file name; it must reset the size just
    // the same.
    sprite->setImage(wide);
    EXPECT_EQ(sprite->image(), wide);
    EXPECT_EQ(sprite->contentSize(), Size(40, 20));

    EXPECT_EQ(sprite->position(), Vec2(100, 200));
    EXPECT_EQ(sprite->scaleX(), 2);
    EXPECT_EQ(sprite->scaleY(), 3);
    EXPECT_EQ(sprite->rotation(), 45);
    EXPECT_TRUE(sprite->isFlippedX());
}

TEST_F(SpriteTest, AMissingImageShowsAPlaceholderReportedOncePerFile) {
    Sprite* first = Sprite::create("absent.png");
    // The second sprite asks for the same file again, yet only one missing-file report may result.
    Sprite* second = Sprite::create("absent.png");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->showsPlaceholder());
    EXPECT_EQ(first->contentSize(), Sprite::kPlaceholderSize);
    EXPECT_EQ(describedField(*first, "image"), EventValue(std::string("absent.png")));

    first->setOpacity(128);
    const TexturedQuad quad = onlyQuadOf(*first);
    // The placeholder is a quad without an image, so drawing code has to accept null here. Its
    // magenta still takes its alpha from the sprite's opacity.
    EXPECT_EQ(quad.image, nullptr);
    EXPECT_EQ(quad.size, Sprite::kPlaceholderSize);
    EXPECT_EQ(quad.color, (Color4{255, 0, 255, 128}));

    ASSERT_EQ(m_missing.size(), 1u);
    EXPECT_EQ(missingFile(m_missing.front()), "absent.png");

    // A placeholder is not final: setting an image that exists replaces it and its size.
    first->setImage("wide.png");
    EXPECT_FALSE(first->showsPlaceholder());
    EXPECT_EQ(first->contentSize(), Size(40, 20));
}

TEST_F(SpriteTest, AnEmptySpriteHasNoSizeAndDrawsNothing) {
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), Size(0, 0));
    // Having no image by choice differs from a failed load, so there is no placeholder and no draw
    // command.
    EXPECT_FALSE(sprite->showsPlaceholder());
    DrawList list;
    sprite->visit(list, AffineTransform::identity());
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(SpriteTest, FlippingMirrorsTheDrawingButNotTheBox) {
    Sprite* sprite = Sprite::create("wide.png");
    sprite->setPosition(300, 400);
    sprite->setRotation(30);
    // Taken before flipping and with a rotation set, so any shift caused by the flips would show.
    const Rect box = sprite->boundingBox();

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_EQ(sprite->boundingBox(), box);
    EXPECT_EQ(sprite->contentSize(), Size(40, 20));
    const TexturedQuad quad = onlyQuadOf(*sprite);
    // Mirroring travels as flags on the quad; the source rectangle stays as it was, with no
    // negative sizes.
    EXPECT_TRUE(quad.flipX);
    EXPECT_TRUE(quad.flipY);
    EXPECT_EQ(quad.source, Rect(0, 0, 40, 20));
}

TEST_F(SpriteTest, DrawsOneQuadWithItsWorldTransformColourAndOpacity) {
    Node* parent = Node::create();
    Sprite* sprite = Sprite::create("wide.png");
    parent->addChild(sprite);
    parent->setPosition(1000, 0);
    sprite->setPosition(100, 200);
    sprite->setScale(2);
    sprite->setColor({10, 20, 30});
    sprite->setOpacity(40);

    DrawList list;
    // Visits the parent, so the sprite's transform is combined with the parent's: 1000 + 100 gives
    // x = 1100.
    parent->visit(list, AffineTransform::identity());
    ASSERT_EQ(list.commands().size(), 1u);
    const auto& quad = std::get<TexturedQuad>(list.commands().front());
    EXPECT_EQ(quad.image, sprite->image());
    // The size stays unscaled because the factor of 2 is already in the transform; applying it
    // here too would double it twice.
    EXPECT_EQ(quad.size, Size(40, 20));
    EXPECT_EQ(quad.source, Rect(0, 0, 40, 20));
    EXPECT_EQ(quad.color, (Color4{10, 20, 30, 40}));
    EXPECT_EQ(quad.blend, BlendMode::Normal);
    // The anchor sits on the position: the 80 x 40 drawing is centred on (1100, 200).
    EXPECT_EQ(quad.transform.apply({0, 0}), Vec2(1060, 180));
    EXPECT_EQ(quad.transform.apply({40, 20}), Vec2(1140, 220));

    sprite->setBlendMode(BlendMode::Additive);
    EXPECT_EQ(onlyQuadOf(*sprite).blend, BlendMode::Additive);
}

}  // namespace
}  // namespace engine
