#include "menus/SceneRegistry.h"

#include <algorithm>

const std::vector<SceneRegistry::NamedScene>& SceneRegistry::namedScenes() {
    static const std::vector<NamedScene> scenes = [] {
        std::vector<NamedScene> all = SceneTable::screens();
        for (const SceneTable::Level& level : SceneTable::levels())
            all.insert(all.end(), level.scenes.begin(), level.scenes.end());
        return all;
    }();
    return scenes;
}

// The name must match exactly, capitals included. An unknown name gives nullptr, so the caller has
// to test the result before calling it.
SceneRegistry::SceneMaker SceneRegistry::find(const std::string& name) {
    const std::vector<NamedScene>& scenes = namedScenes();
    const auto named = std::find_if(scenes.begin(), scenes.end(),
                                    [&](const NamedScene& scene) { return name == scene.name; });
    return named == scenes.end() ? nullptr : named->make;
}

engine::Scene* SceneRegistry::firstScene(int level, Entry entry) {
    const SceneTable::Level* played = numbered(level);
    if (!played)
        return nullptr;
    return entry == Entry::FromLevelSelection ? played->opening() : played->first();
}

int SceneRegistry::neighbour(int level, bool previous) {
    const SceneTable::Level* played = numbered(level);
    if (!played)
        return 0;
    return previous ? played->previous : played->next;
}

const SceneTable::Level* SceneRegistry::numbered(int level) {
    const std::vector<SceneTable::Level>& levels = SceneTable::levels();
    const auto found = std::find_if(levels.begin(), levels.end(),
                                    [level](const SceneTable::Level& row) { return row.number == level; });
    return found == levels.end() ? nullptr : &*found;
}
