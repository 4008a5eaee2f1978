/*
 * Checks the lookup from scene names and level numbers to the scenes they open. Each scene is
 * really built, and layerOf reduces it to the type name of its one layer, so the tests compare
 * plain strings.
 */
#include "menus/SceneRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTest.h"
#include "engine/scene/Scene.h"

namespace {

using SceneRegistryTest = MenuTest;

// The child is read only if the scene exists and has exactly one, so a null or unusual scene fails
// a comparison instead of crashing the test.
std::string layerOf(engine::Scene* scene) {
    return scene && scene->children().size() == 1 ? scene->children().front()->typeName() : "";
}

TEST_F(SceneRegistryTest, EveryNameOpensItsSceneAndAnUnknownNameNone) {
    const std::vector<std::pair<std::string, std::string>> expected{
        {"splash", "SplashScreen"},
        {"main", "Main_Screen"},
        {"levels", "Level_Selection"},
        {"story", "Story_Screen"},
        {"card", "Card_View"},
        {"pillow", "Pillow_View"},
        {"refreshments", "View3_Eating_View"},
        {"characters", "Charecter_Selection"},
        {"dressup", "DressUp_View"},
    };
    // Comparing the sizes makes a scene registered without a row in this table fail.
    ASSERT_EQ(SceneRegistry::namedScenes().size(), expected.size());
    for (const auto& [name, layer] : expected) {
        SCOPED_TRACE(name);
        SceneRegistry::SceneMaker make = SceneRegistry::find(name);
        // Stops the test before a null maker would be called.
        ASSERT_NE(make, nullptr);
        EXPECT_EQ(layerOf(make()), layer);
    }
    // The lookup is case-sensitive: "pillow" is found, "Pillow" is not.
    EXPECT_EQ(SceneRegistry::find("Pillow"), nullptr);
    EXPECT_EQ(SceneRegistry::find(""), nullptr);
}

TEST_F(SceneRegistryTest, EachLevelOpensOnItsFirstSceneAndLevelOneSkipsItsStoryFromANeighbour) {
    using Entry = SceneRegistry::Entry;
    EXPECT_EQ(layerOf(SceneRegistry::firstScene(1, Entry::FromLevelSelection)), "Story_Screen");
    EXPECT_EQ(layerOf(SceneRegistry::firstScene(1, Entry::FromNeighbour)), "Card_View");
    // From level 2 on, both entries lead to the same scene.
    for (const Entry entry : {Entry::FromLevelSelection, Entry::FromNeighbour}) {
        EXPECT_EQ(layerOf(SceneRegistry::firstScene(2, entry)), "Pillow_View");
        EXPECT_EQ(layerOf(SceneRegistry::firstScene(3, entry)), "View3_Eating_View");
        EXPECT_EQ(layerOf(SceneRegistry::firstScene(4, entry)), "Charecter_Selection");
    }
}

}  // namespace
