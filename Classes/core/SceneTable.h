#pragma once

#include <vector>

namespace engine {
class Scene;
}

// The game's scenes at one glance: the one the launch runs first, the screens between the levels, and the
// levels in their order, each with its number, where it opens, its neighbours and the names of its scenes
// for the runner's --scene and its trace. Declared here, below every screen, so that the launch and the
// level flow read it without knowing a level; the rows are written at the top of the game, in
// GameScenes.cpp, the one file that sees every screen and every level.
class SceneTable {
public:
    using SceneMaker = engine::Scene* (*)();
    struct NamedScene {
        const char* name;
        SceneMaker make;
    };
    struct Level {
        int number;          // what Selected_Level holds while it is played
        SceneMaker opening;  // from the level selection: the level's story, where it has one
        SceneMaker first;    // from a neighbouring level and from its story: the level itself
        int previous;        // where the setting panel's previous and next buttons lead; 0: none
        int next;
        std::vector<NamedScene> scenes;  // the level's own, by the runner's names
    };

    [[nodiscard]] static SceneMaker launchScene();
    // The screens between the levels, by the runner's names.
    [[nodiscard]] static const std::vector<NamedScene>& screens();
    // In the order of the level selection's boards.
    [[nodiscard]] static const std::vector<Level>& levels();
};
