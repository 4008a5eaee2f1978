#pragma once

namespace engine {
class Scene;
}

// The scene each level opens on. From the level selection level 1 starts with its story; from a
// neighbouring level it opens the card itself.
class LevelScenes {
public:
    enum class Entry { FromLevelSelection, FromNeighbour };
    [[nodiscard]] static engine::Scene* firstScene(int level, Entry entry);
};
