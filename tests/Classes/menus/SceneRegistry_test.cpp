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

// The setting panel's previous and next buttons lead one level along the table, and nowhere from its ends
// or from a number no level has (a scene the runner opened on its own).
TEST_F(SceneRegistryTest, NeighboursAreOneLevelAlongAndNoneBeyondTheEnds) {
    struct Case {
        int level;
        int previous;
        int next;
    };
    for (const Case& c :
         {Case{1, 0, 2}, Case{2, 1, 3}, Case{3, 2, 4}, Case{4, 3, 0}, Case{0, 0, 0}, Case{5, 0, 0}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(SceneRegistry::neighbour(c.level, true), c.previous);
        EXPECT_EQ(SceneRegistry::neighbour(c.level, false), c.next);
    }
    for (const int none : {0, 5})
        EXPECT_EQ(SceneRegistry::firstScene(none, SceneRegistry::Entry::FromLevelSelection), nullptr);
}

}  // namespace
