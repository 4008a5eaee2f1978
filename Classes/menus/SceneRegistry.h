#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

// Every scene of the game by the name the runner's --scene and its trace use, and the scene each level
// opens on. A new scene class gets its name here; hosts only read this table.
class SceneRegistry {
public:
    using SceneMaker = engine::Scene* (*)();
    struct NamedScene {
        const char* name;
        SceneMaker make;
    };
    enum class Entry { FromLevelSelection, FromNeighbour };

    [[nodiscard]] static const std::vector<NamedScene>& namedScenes();
    // Null for a name no scene has.
    [[nodiscard]] static SceneMaker find(const std::string& name);
    // From the level selection level 1 starts with its story; from a neighbouring level it opens the card.
    [[nodiscard]] static engine::Scene* firstScene(int level, Entry entry);
};
