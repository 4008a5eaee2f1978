#pragma once

#include <string>
#include <vector>

#include "engine/core/EventHub.h"

namespace soak {

// Follows one engine's scenes and assertions through its events, for as long as it lives.
class SceneWatch {
public:
    // firstScene: the name of the scene running when the watch begins.
    SceneWatch(engine::EventHub& events, std::string firstScene);
    ~SceneWatch();
    SceneWatch(const SceneWatch&) = delete;
    SceneWatch& operator=(const SceneWatch&) = delete;

    // How many scenes have started running.
    [[nodiscard]] size_t sceneStarts() const { return m_sceneStarts; }
    // The one that started last, named as the trace names it.
    [[nodiscard]] const std::string& sceneName() const { return m_sceneName; }
    [[nodiscard]] const std::vector<std::string>& assertions() const { return m_assertions; }

private:
    engine::EventHub& m_events;
    engine::EventHub::ListenerId m_listener;
    size_t m_sceneStarts = 0;
    std::string m_sceneName;
    std::vector<std::string> m_assertions;
};

}  // namespace soak
