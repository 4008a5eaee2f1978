/*
 * Attaches a SkeletonSprite to a bone and compares its position, rotation and scale with the
 * bone's while an animation plays. The sprite starts with values of its own, so a property that is
 * not followed can be told from one that is. A table turns the three switches on and off. The
 * other tests cover creation, unknown names and sprites without a skeleton or a bone, reading the
 * reports through the list of assertions.
 */
#include "kit/SkeletonSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonKitTest.h"
#include "skeleton/Bone.h"

namespace {

const engine::Vec2 kOwnPosition{-5, -6};
constexpr float kOwnScale = 0.25f;
constexpr float kOwnRotation = 12;

class SkeletonSpriteTest : public kit::testing::SkeletonKitTest {
protected:
    SkeletonSpriteTest() { writeImage("face.png", 16, 8); }

    // A sprite on the skeleton that starts away from the bone, so following shows.
    SkeletonSprite* face() {
        // The skeleton is the sprite's parent, so the plain pointer stays usable for the rest of
        // the test.
        SkeletonSprite* sprite = SkeletonSprite::create("face.png", m_skeleton);
        sprite->setPosition(kOwnPosition);
        sprite->setScale(kOwnScale);
        sprite->setRotation(kOwnRotation);
        return sprite;
    }
};

// A false switch means that the sprite must keep the value face() gave it.
struct FollowCase {
    const char* name;
    bool scaling;
    bool rotation;
    bool position;
};

class SkeletonSpriteFollowTest : public SkeletonSpriteTest,
                                 public ::testing::WithParamInterface<FollowCase> {};

// Checked at several frames of "sway": the sprite holds the bone's values of the same frame.
TEST_P(SkeletonSpriteFollowTest, FollowsTheMovingBoneWhereSwitchedOn) {
    const FollowCase& c = GetParam();
    SkeletonSprite* sprite = face();
    // After the bone's name come the offsets in x and y, the amounts added to the scale in x and
    // y, and the base for the rotation.
    sprite->AttachBone("Face", 10, 20, 0.5f, 0, 30);
    sprite->CanUpdateScaling(c.scaling);
    sprite->CanUpdateRotation(c.rotation);
    sprite->CanUpdatePosition(c.position);
    m_skeleton->setAnimation(0, "sway", false);
    // Four rounds of 13 frames make 52, fewer than the 60 of "sway", so the bone is still moving
    // at each check.
    for (int i = 0; i < 4; ++i) {
        stepFrames(13);
        const skeleton::Bone& face = bone("Face");
        SCOPED_TRACE(face.worldX());
        const engine::Vec2 following{face.worldX() + 10, face.worldY() + 20};
        EXPECT_EQ(sprite->position(), c.position ? following : kOwnPosition);
        // The bone's own rotation is subtracted, not added: at 22.5 the sprite holds 30 - 22.5 =
        // 7.5.
        EXPECT_FLOAT_EQ(sprite->rotation(), c.rotation ? 30 - face.rotation() : kOwnRotation);
        EXPECT_FLOAT_EQ(sprite->scaleX(), c.scaling ? face.worldScaleX() + 0.5f : kOwnScale);
        EXPECT_FLOAT_EQ(sprite->scaleY(), c.scaling ? face.worldScaleY() : kOwnScale);
    }
    // Makes sure the animation really turned the bone; on a still bone the comparisons above would
    // prove little.
    EXPECT_GT(bone("Face").rotation(), 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, SkeletonSpriteFollowTest,
                         ::testing::Values(FollowCase{"All", true, true, true},
                                           FollowCase{"NoScaling", false, true, true},
                                           FollowCase{"NoRotation", true, false, true},
                                           FollowCase{"NoPosition", true, true, false},
                                           FollowCase{"None", false, false, false}),
                         [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

TEST_F(SkeletonSpriteTest, SitsOnTheBoneAndTakesOnlyItsOwnRotation) {
    SkeletonSprite* sprite = face();
    sprite->AttachBone("Face", 0, 0);
    stepFrames(1);
    // "Face" is turned 90° in the world by its parent, not by itself.
    EXPECT_FLOAT_EQ(bone("Face").worldRotation(), 90);
    // "neck" sits at (100, 50) turned by 90°, so the 10 along its x axis points up and "Face"
    // lands at (100, 60). The tolerance absorbs the rounding of the rotation.
    EXPECT_NEAR(sprite->position().x, 100, 1e-4);
    EXPECT_NEAR(sprite->position().y, 60, 1e-4);
    // With no further arguments the sprite takes 0 - 0 for its rotation and the bone's plain
    // scale, replacing the 12 and 0.25 it was created with.
    EXPECT_FLOAT_EQ(sprite->rotation(), 0);
    EXPECT_FLOAT_EQ(sprite->scaleX(), 1);
    EXPECT_FLOAT_EQ(sprite->scaleY(), 1);
}

TEST_F(SkeletonSpriteTest, IsAChildOfTheSkeletonAndUnattachedKeepsWhatItIsGiven) {
    SkeletonSprite* sprite = face();
    EXPECT_EQ(sprite->parent(), m_skeleton);
    EXPECT_EQ(sprite->getSkeletonNode(), m_skeleton);
    EXPECT_EQ(sprite->contentSize(), (engine::Size{16, 8}));
    // The animation runs so that a sprite wrongly tied to a bone would be moved by it.
    m_skeleton->setAnimation(0, "sway", false);
    stepFrames(20);
    EXPECT_EQ(sprite->GetBone(), nullptr);
    EXPECT_EQ(sprite->position(), kOwnPosition);
    EXPECT_FLOAT_EQ(sprite->rotation(), kOwnRotation);
    EXPECT_FLOAT_EQ(sprite->scaleX(), kOwnScale);
}

TEST_F(SkeletonSpriteTest, AnUnknownBoneIsReportedAndKeepsThePreviousOne) {
    SkeletonSprite* sprite = face();
    sprite->AttachBone("Nose");
    EXPECT_EQ(sprite->GetBone(), nullptr);
    sprite->AttachBone("Face");
    sprite->AttachBone("Nose");
    EXPECT_EQ(sprite->GetBone(), &bone("Face"));
    // One report for each "Nose"; attaching "Face" adds none.
    EXPECT_EQ(assertions(), std::vector<std::string>(2, "Argument must be non-NULL, Can not find Bone"));
}

TEST_F(SkeletonSpriteTest, ARectangleSetsTheContentSize) {
    // The rectangle is x, y, width and height inside the 16 by 8 image, so the sprite is 6 by 4.
    SkeletonSprite* sprite = SkeletonSprite::create("face.png", engine::Rect(2, 1, 6, 4), m_skeleton);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), (engine::Size{6, 4}));
    EXPECT_EQ(sprite->parent(), m_skeleton);
}

TEST_F(SkeletonSpriteTest, FilesThatCannotBeShownGiveNoSprite) {
    EXPECT_EQ(SkeletonSprite::create(nullptr, m_skeleton), nullptr);
    EXPECT_EQ(SkeletonSprite::create(nullptr, engine::Rect(0, 0, 1, 1), m_skeleton), nullptr);
    // The two overloads report a null name differently: the one with a rectangle gives an empty
    // message.
    EXPECT_EQ(assertions(), (std::vector<std::string>{"Invalid filename for sprite", ""}));
    EXPECT_EQ(SkeletonSprite::create("absent.png", m_skeleton), nullptr);
    // A missing file yields null without a report, so the count stays at the two from above.
    EXPECT_EQ(assertions().size(), 2u);
    EXPECT_TRUE(m_skeleton->children().empty());
}

TEST_F(SkeletonSpriteTest, AnEmptySpriteBelongsNowhere) {
    // No parent owns this sprite, so the test has to hold it.
    engine::RefPtr<SkeletonSprite> sprite = SkeletonSprite::create();
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(sprite->getSkeletonNode(), nullptr);
    // Without a skeleton there is nowhere to look up the bone, and the call leaves it null.
    sprite->AttachBone("Face");
    EXPECT_EQ(sprite->GetBone(), nullptr);
}

TEST_F(SkeletonSpriteTest, ExcludedAnimationsAreKeptAndUnknownOnesReported) {
    SkeletonSprite* sprite = face();
    sprite->ExcludedAnimationInList("sway");
    // The skeleton has no "dance": the name is reported but goes into the list all the same.
    sprite->ExcludedAnimationInList("dance");
    EXPECT_EQ(sprite->GetExcludedAnimations(), (std::vector<std::string>{"sway", "dance"}));
    EXPECT_EQ(assertions(), std::vector<std::string>{"Invalid Animation Name"});
}

}  // namespace
