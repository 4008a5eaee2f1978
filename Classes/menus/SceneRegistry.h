#pragma once

#include <string>
#include <vector>

#include "core/SceneTable.h"

namespace engine {
class Scene;
}

// Every scene of the game by the name the runner's --scene and its trace use, the scene each level opens
// on and its neighbours, all read from SceneTable; hosts and the level flow only read this.
class SceneRegistry {
public:
    using SceneMaker = SceneTable::SceneMaker;
    using NamedScene = SceneTable::NamedScene;
    // FromNeighbour is also the way on from a level's story.
    enum class Entry { FromLevelSelection, FromNeighbour };

    // The screens, then each level's scenes.
    [[nodiscard]] static const std::vector<NamedScene>& namedScenes();
    // Null for a name no scene has.
    [[nodiscard]] static SceneMaker find(const std::string& name);
    // From the level selection level 1 starts with its story; from a neighbouring level it opens the card.
    // Null for a number no level has.
    [[nodiscard]] static engine::Scene* firstScene(int level, Entry entry);
    // The level the setting panel's previous or next button leads to from level; 0 where there is none.
    [[nodiscard]] static int neighbour(int level, bool previous);

private:
    [[nodiscard]] static const SceneTable::Level* numbered(int level);
};
