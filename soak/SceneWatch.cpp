/*
 * Keeps one listener on the engine's event hub that counts scene starts and gathers assertion
 * texts until the watch is destroyed.
 */
#include "SceneWatch.h"

#include <utility>
#include <variant>

namespace soak {

namespace {

// A missing field, or one that holds no string, gives an empty text.
std::string textOf(const engine::Event& event, const std::string& field) {
    const engine::EventValue* value = event.field(field);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : "";
}

}  // namespace

SceneWatch::SceneWatch(engine::EventHub& events, std::string firstScene)
    : m_events(events), m_sceneName(std::move(firstScene)) {
    m_listener = m_events.addListener([this](const engine::Event& event) {
        if (event.kind == "scene") {
            ++m_sceneStarts;
            m_sceneName = textOf(event, "name");
        } else if (event.kind == "assert") {
            m_assertions.push_back(textOf(event, "text"));
        }
    });
}

SceneWatch::~SceneWatch() {
    // The listener captures this, so it has to go before the members it writes to.
    m_events.removeListener(m_listener);
}

}  // namespace soak
