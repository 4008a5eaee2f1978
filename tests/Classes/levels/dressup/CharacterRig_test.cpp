/*
 * Checks how a pet is put together from sprites and skeletons in the two scenes that show it, the
 * selection with four pets and the dress-up with one. A table for each scene holds the expected
 * places, indexed by pet number minus one, and shared helpers compare the nodes of a CharacterRig
 * with a table row. Outfits and the chosen pet are globals that a scene reads while it is built,
 * so the tests set them before startLevel. Pet 3 gets tests of its own, as it has a second
 * skeleton behind the first.
 */
#include "levels/dressup/CharacterRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "DressUpLevelTest.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "kit/SkeletonSprite.h"
#include "levels/dressup/Charecter_Selection.h"
#include "levels/dressup/DressUp_View.h"

namespace {

using dressup_testing::DressUpLevelTest;
using dressup_testing::kAtlases;
using engine::Vec2;

struct Placed {
    Vec2 at;
    float scaleX;
    float scaleY;
};

// Place of a cap or goggles in the coordinates of the face it hangs on. One scale serves both
// axes.
struct WornPlace {
    Vec2 at;
    float scale;
    float rotation;
};

// A null node ends this helper but not the calling test, so a caller that uses the node afterwards
// needs an ASSERT of its own.
void expectPlaced(const engine::Node* node, const Placed& place) {
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->position(), place.at);
    EXPECT_FLOAT_EQ(node->scaleX(), place.scaleX);
    EXPECT_FLOAT_EQ(node->scaleY(), place.scaleY);
}

// The item must be a direct child of the face, since its place and rotation are relative to it and
// it has to move along with the face.
void expectWorn(const engine::Sprite* item, const SkeletonSprite* face, const std::string& file,
                const WornPlace& place) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent(), face);
    EXPECT_EQ(item->file(), file);
    expectPlaced(item, {place.at, place.scale, place.scale});
    EXPECT_FLOAT_EQ(item->rotation(), place.rotation);
}

// Builds a file name around the pet's number: "char", 2 and "_use_dress_1.png" give
// "char2_use_dress_1.png".
std::string numbered(const char* before, int character, const char* after) {
    return before + std::to_string(character) + after;
}

// --- the selection ---

struct SelectionRig {
    int containerZOrder;
    Vec2 containerAt;
    Placed body;
    // Empty for pets 3 and 4, whose rig must then hold a null back hair.
    std::optional<Vec2> backHair;
    Vec2 plainDress;
    // True for pet 1 alone: its chosen dress hangs on the body, so the dress place below is in
    // body coordinates. For the others it is in container coordinates.
    bool dressOnBody;
    Placed dress;
    Placed skeleton;
    // False for pet 3 alone, whose face is a child of the skeleton without being tied to a bone.
    // Its goggles and cap places are accordingly far from those of the others, with no rotation.
    bool faceOnBone;
    Vec2 faceAnchor;
    WornPlace goggles;
    WornPlace cap;
};

// clang-format off
const SelectionRig kSelectionRigs[4]{
    {1, {441, 7}, {{381, 322}, 0.55f, 0.55f}, Vec2{17, 207}, {373, 326}, true, {{173, 200}, 1, 1},
     {{327, 177}, 0.6f, 0.6f}, true, {0.05f, 0.55f}, {{65, 86}, 1.1f, 210}, {{-71, 33}, 1.1f, 210}},
    {0, {0, 0}, {{651, 375}, 0.5f, 0.5f}, Vec2{5, 185}, {653, 374}, false, {{685, 372}, 0.55f, 0.55f},
     {{600, 253}, 0.55f, 0.55f}, true, {0.18f, 0.6f}, {{91, 93}, 1.0f, 210}, {{-19, 62}, 1.0f, 210}},
    {1, {179, -79}, {{209, 383}, 0.5f, 0.5f}, std::nullopt, {202, 382}, false, {{231, 376}, 0.5f, 0.5f},
     {{164, 269}, 0.5f, 0.5f}, false, {0.1f, 0.4f}, {{-33, 565}, 1.1f, 0}, {{65, 605}, 1.1f, 0}},
    {0, {-622, 49}, {{833, 334}, 0.55f, 0.55f}, std::nullopt, {830, 337}, false, {{872, 317}, 0.6f, 0.6f},
     {{786, 245}, 0.45f, 0.45f}, true, {0.1f, 0.54f}, {{118, 112}, 1.1f, 210}, {{-52, 100}, 1.5f, 210}},
};
// clang-format on

using SelectionRigTest = DressUpLevelTest<Charecter_Selection>;

// Every part of each pet: files, parents, z-orders, places, the face on its bone or not.
void expectSelectionRig(const Charecter_Selection& view, int character) {
    SCOPED_TRACE("pet " + std::to_string(character));
    // Pets are numbered from 1, the table from 0.
    const SelectionRig& expected = kSelectionRigs[character - 1];
    const CharacterRig& rig = view.rig(character);
    const engine::Layer* container = view.container(character);
    EXPECT_EQ(container->parent(), &view);
    EXPECT_EQ(container->localZOrder(), expected.containerZOrder);
    EXPECT_EQ(container->position(), expected.containerAt);

    EXPECT_EQ(rig.body->parent(), container);
    EXPECT_EQ(rig.body->file(), numbered("DressUp_Charecter", character, "_body.png"));
    expectPlaced(rig.body, expected.body);
    // The back hair is a child of the body with z-order -1, which draws it behind its parent. Its
    // place is therefore in body coordinates, unlike in the dress-up, where it hangs on the
    // container.
    if (expected.backHair) {
        ASSERT_NE(rig.backHair, nullptr);
        EXPECT_EQ(rig.backHair->parent(), rig.body);
        EXPECT_EQ(rig.backHair->localZOrder(), -1);
        EXPECT_EQ(rig.backHair->file(), numbered("Dressup_Backhair_", character, ".png"));
        EXPECT_EQ(rig.backHair->position(), *expected.backHair);
    } else {
        EXPECT_EQ(rig.backHair, nullptr);
    }
    EXPECT_EQ(rig.defaultDress->parent(), container);
    EXPECT_EQ(rig.defaultDress->file(), numbered("Dressup_Char", character, "_Dress.png"));
    EXPECT_EQ(rig.defaultDress->position(), expected.plainDress);

    EXPECT_EQ(rig.skeleton->parent(), container);
    EXPECT_EQ(rig.skeleton->localZOrder(), 2);
    expectPlaced(rig.skeleton, expected.skeleton);
    // The expression on track 1 as the scene starts, before the first random draw at 1 s.
    EXPECT_EQ(rig.skeleton->currentAnimationNames().at(1), "Happy_Eb");
    EXPECT_EQ(rig.face->parent(), rig.skeleton);
    EXPECT_EQ(rig.face->file(), numbered("DressUp_character_", character, "_face.png"));
    EXPECT_EQ(rig.face->anchorPoint(), expected.faceAnchor);
    EXPECT_EQ(rig.face->GetBone() != nullptr, expected.faceOnBone);
    // The shadow belongs to the dress-up scene; here the pointer stays null.
    EXPECT_EQ(rig.shadow, nullptr);
}

TEST_F(SelectionRigTest, EachPetStandsInItsContainerInItsPlainDressWithNothingOnItsFace) {
    startLevel({0});
    for (int character = 1; character <= 4; ++character) {
        expectSelectionRig(*m_view, character);
        const CharacterRig& rig = m_view->rig(character);
        EXPECT_EQ(atlasOf(rig.skeleton), kAtlases[character - 1]);
        EXPECT_FLOAT_EQ(rig.defaultDress->scaleX(), 0.5f);
        // With an empty outfit the selection creates no sprites for worn items, so these are null.
        // The dress-up differs: there the sprites exist and are invisible.
        EXPECT_EQ(rig.dress, nullptr);
        EXPECT_EQ(rig.cap, nullptr);
        EXPECT_EQ(rig.goggles, nullptr);
        EXPECT_TRUE(rig.face->children().empty());
        EXPECT_EQ(rig.skeletonBack != nullptr, character == 3);
    }
}

TEST_F(SelectionRigTest, AChosenDressReplacesThePlainOneAndACapOrGogglesSitOnTheFace) {
    // The numbers are dress, cap and goggles, so dress 2, cap 3 and goggles 1 are expected below.
    // They are stored before startLevel because the scene dresses the pets while it is built.
    for (int character = 1; character <= 4; ++character)
        Outfit{{2, 3, 1}}.store(character);
    startLevel({0});
    for (int character = 1; character <= 4; ++character) {
        SCOPED_TRACE("pet " + std::to_string(character));
        const SelectionRig& expected = kSelectionRigs[character - 1];
        const CharacterRig& rig = m_view->rig(character);
        // The plain dress stays in the rig and is hidden by a scale of zero, so the pointer
        // remains usable.
        EXPECT_EQ(rig.defaultDress->scaleX(), 0.0f);
        ASSERT_NE(rig.dress, nullptr);
        EXPECT_EQ(rig.dress->file(), numbered("char", character, "_use_dress_2.png"));
        EXPECT_EQ(rig.dress->parent(),
                  expected.dressOnBody ? static_cast<engine::Node*>(rig.body) : m_view->container(character));
        expectPlaced(rig.dress, expected.dress);
        expectWorn(rig.goggles, rig.face, numbered("char", character, "_use_goggles_1.png"),
                   expected.goggles);
        expectWorn(rig.cap, rig.face, numbered("char", character, "_use_cap_3.png"), expected.cap);
    }
}

TEST_F(SelectionRigTest, PetThreeHasASecondSkeletonBehindWithItsOwnFaceAndTheSameAnimations) {
    // One draw a second a pet: pets 1, 2, 3 (Idle, AND 3 = 2), 4.
    startLevel({0, 0, 2, 0});
    const CharacterRig& rig = m_view->rig(3);
    ASSERT_NE(rig.skeletonBack, nullptr);
    EXPECT_EQ(rig.skeletonBack->parent(), m_view->container(3));
    EXPECT_EQ(rig.skeletonBack->localZOrder(), 1);
    // Both skeletons share one place, so that front and back halves line up; the z-orders 1 and 2
    // alone tell them apart.
    expectPlaced(rig.skeletonBack, kSelectionRigs[2].skeleton);
    EXPECT_EQ(atlasOf(rig.skeletonBack), kAtlases[2]);
    EXPECT_EQ(rig.faceBack->parent(), rig.skeletonBack);
    EXPECT_EQ(rig.faceBack->file(), "DressUp_character_3_face.png");
    EXPECT_EQ(rig.faceBack->anchorPoint(), Vec2(0.1f, 0.4f));
    EXPECT_EQ(rig.faceBack->GetBone(), nullptr);
    // Over the body, under the front skeleton.
    const std::vector<engine::Node*>& order = m_view->container(3)->children();
    EXPECT_EQ(order.front(), rig.body);
    EXPECT_EQ(order.at(order.size() - 2), rig.skeletonBack);
    EXPECT_EQ(order.back(), rig.skeleton);
    // Frame 60 + 48 + 1 = 109 lies after the draw of 1.0 s and before that of 2.0 s at frame 120,
    // so the Idle seen on both skeletons comes from the first draw.
    stepToFrame(frames(1.0) + frames(0.8) + 1);
    EXPECT_EQ(expressionOf(rig.skeletonBack), "Idle");
    EXPECT_EQ(expressionOf(rig.skeleton), "Idle");
}

// --- the dress-up ---

struct DressUpRig {
    // The dress-up shows its parts at full size, so the table keeps positions without scales; the
    // test supplies the 1s.
    Vec2 dress;
    Vec2 skeleton;
    // In container coordinates here, and again empty for pets 3 and 4.
    std::optional<Vec2> backHair;
    Vec2 faceAnchor;
    WornPlace goggles;
    WornPlace cap;
};

// clang-format off
const DressUpRig kDressUpRigs[4]{
    {{630, 351}, {555, 69}, Vec2{488, 344}, {0.5f, 0.5f}, {{179, 71}, 1.0f, 210}, {{39, 14}, 1.1f, 210}},
    {{713, 304}, {562, 82}, Vec2{476, 328}, {0.18f, 0.6f}, {{94, 93}, 1.0f, 210}, {{-5, 68}, 1.0f, 210}},
    {{724, 289}, {557, 84}, std::nullopt, {0.1f, 0.4f}, {{100, 41}, 1.0f, 210}, {{-20, 55}, 1.0f, 210}},
    {{707, 283}, {570, 76}, std::nullopt, {0.1f, 0.54f}, {{109, 109}, 1.0f, 210}, {{-51, 94}, 1.0f, 210}},
};
// clang-format on

class DressUpRigTest : public DressUpLevelTest<DressUp_View> {
protected:
    // Opens the dress-up for one pet. The choice and the outfit must be in place before
    // startLevel, which builds the scene from them. The extra frame lets a scene that follows
    // another in the same test start running. The returned rig belongs to the scene just opened,
    // so take it anew after the next call.
    const CharacterRig& openFor(int character, const Outfit& outfit) {
        Selected_Char = character;
        outfit.store(character);
        startLevel({0});
        stepFrames(1);
        return m_view->characterRig();
    }
};

TEST_F(DressUpRigTest, ThePetStandsLargeOnTheCarpetWithItsShadowFaceAndBackHair) {
    for (int character = 1; character <= 4; ++character) {
        SCOPED_TRACE("pet " + std::to_string(character));
        const DressUpRig& expected = kDressUpRigs[character - 1];
        const CharacterRig& rig = openFor(character, {});
        // The view's accessor returns the rig alone, so the container is reached through the
        // body's parent.
        const engine::Node* container = rig.body->parent();
        EXPECT_EQ(container->parent(), m_view);
        EXPECT_EQ(container->position(), Vec2(0, 0));
        EXPECT_EQ(rig.body->file(), numbered("DressUp_Charecter", character, "_body.png"));
        expectPlaced(rig.body, {{658, 312}, 1, 1});
        EXPECT_EQ(rig.shadow->parent(), rig.body);
        EXPECT_EQ(rig.shadow->file(), "shedow.png");
        EXPECT_EQ(rig.shadow->localZOrder(), -1);
        EXPECT_EQ(rig.shadow->position(), Vec2(136, 25));
        EXPECT_TRUE(rig.shadow->isFlippedX());
        EXPECT_EQ(rig.dress->parent(), container);
        expectPlaced(rig.dress, {expected.dress, 1, 1});
        EXPECT_EQ(rig.skeleton->parent(), container);
        EXPECT_EQ(rig.skeleton->localZOrder(), 2);
        expectPlaced(rig.skeleton, {expected.skeleton, 1, 1});
        EXPECT_EQ(atlasOf(rig.skeleton), kAtlases[character - 1]);
        EXPECT_EQ(rig.skeleton->currentAnimationNames().at(1), "Happy_Eb");
        EXPECT_EQ(rig.face->parent(), rig.skeleton);
        EXPECT_EQ(rig.face->file(), numbered("DressUp_character_", character, "_face.png"));
        EXPECT_EQ(rig.face->anchorPoint(), expected.faceAnchor);
        EXPECT_NE(rig.face->GetBone(), nullptr);
        if (expected.backHair) {
            ASSERT_NE(rig.backHair, nullptr);
            EXPECT_EQ(rig.backHair->parent(), container);
            EXPECT_EQ(rig.backHair->position(), *expected.backHair);
            // Drawn behind the body.
            const auto& order = container->children();
            // Position in the list of children decides here. A back hair missing from the list
            // would give end() and fail the check too.
            EXPECT_LT(std::find(order.begin(), order.end(), rig.backHair),
                      std::find(order.begin(), order.end(), rig.body));
        } else {
            EXPECT_EQ(rig.backHair, nullptr);
        }
        // There is no separate plain dress in this scene; the dress sprite checked above exists
        // even for an empty outfit.
        EXPECT_EQ(rig.defaultDress, nullptr);
    }
}

TEST_F(DressUpRigTest, NothingWornLeavesEveryKindInvisibleOnTheItemsThatStandForIt) {
    for (int character = 1; character <= 4; ++character) {
        SCOPED_TRACE("pet " + std::to_string(character));
        const DressUpRig& expected = kDressUpRigs[character - 1];
        const CharacterRig& rig = openFor(character, {});
        // For a kind with nothing worn the sprite still needs a file: item 1 for dress and
        // goggles, but item 2 for the cap. Place and parent are already those of a worn item, so
        // showing one later needs no new node.
        EXPECT_EQ(rig.dress->file(), numbered("char", character, "_use_dress_1.png"));
        expectWorn(rig.goggles, rig.face, numbered("char", character, "_use_goggles_1.png"),
                   expected.goggles);
        expectWorn(rig.cap, rig.face, numbered("char", character, "_use_cap_2.png"), expected.cap);
        for (const ItemKind kind : kItemKinds)
            EXPECT_FALSE(rig.worn(kind)->isVisible());
    }
}

TEST_F(DressUpRigTest, WhatThePetArrivesInShowsAndOnlyThat) {
    struct Case {
        Outfit outfit;
        std::array<std::string, 3> files;  // dress, cap, goggles
    };
    // In the first case dress and goggles are 0, so their sprites load item 1 and stay hidden
    // while cap 3 shows. In the second case all three are worn and visible.
    for (const Case& c :
         {Case{{{0, 3, 0}}, {"char2_use_dress_1.png", "char2_use_cap_3.png", "char2_use_goggles_1.png"}},
          Case{{{2, 1, 3}}, {"char2_use_dress_2.png", "char2_use_cap_1.png", "char2_use_goggles_3.png"}}}) {
        const CharacterRig& rig = openFor(2, c.outfit);
        for (const ItemKind kind : kItemKinds) {
            // The kind's numeric value is the index, so the file names must stand in the order of
            // ItemKind.
            EXPECT_EQ(rig.worn(kind)->file(), c.files.at(static_cast<size_t>(kind)));
            EXPECT_EQ(rig.worn(kind)->isVisible(), c.outfit[kind] > 0);
        }
    }
}

TEST_F(DressUpRigTest, PetThreesBackSkeletonIsUnderTheBodyWithAFaceOnItsBoneAndGetsEveryExpression) {
    // Set by hand because openFor passes a fixed random value, and this test needs two chosen
    // draws. The fixture has already stored an empty outfit for the pet.
    Selected_Char = 3;
    // The expression draws of the first two seconds: Idle_Eb (AND 3 = 3), then Happy.
    startLevel({3, 4});
    const CharacterRig& rig = m_view->characterRig();
    ASSERT_NE(rig.skeletonBack, nullptr);
    // 0 here but 1 in the selection, where this skeleton lies over the body. Here it has to come
    // before the body among the children.
    EXPECT_EQ(rig.skeletonBack->localZOrder(), 0);
    expectPlaced(rig.skeletonBack, {kDressUpRigs[2].skeleton, 1, 1});
    EXPECT_EQ(atlasOf(rig.skeletonBack), kAtlases[2]);
    const auto& order = rig.body->parent()->children();
    EXPECT_LT(std::find(order.begin(), order.end(), rig.skeletonBack),
              std::find(order.begin(), order.end(), rig.body));
    EXPECT_EQ(rig.faceBack->parent(), rig.skeletonBack);
    // In this scene the back face is tied to a bone, while in the selection it is not.
    EXPECT_NE(rig.faceBack->GetBone(), nullptr);
    EXPECT_EQ(rig.faceBack->anchorPoint(), Vec2(0.1f, 0.4f));
    EXPECT_TRUE(rig.faceBack->children().empty()) << "cap and goggles hang on the front face";
    // The drawn expression is expected in the very frame of the draw, on both skeletons, so one
    // draw must serve the pair; a second draw for the back one would shift the sequence.
    stepToFrame(frames(1.0));
    EXPECT_EQ(expressionOf(rig.skeletonBack), "Idle_Eb");
    EXPECT_EQ(expressionOf(rig.skeleton), "Idle_Eb");
    stepToFrame(frames(2.0));
    EXPECT_EQ(expressionOf(rig.skeletonBack), "Happy");
    EXPECT_EQ(expressionOf(rig.skeleton), "Happy");
}

}  // namespace
