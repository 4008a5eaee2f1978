#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "skeleton/core/TestSupport.h"

namespace skeleton::test {

// Collects the engine's log lines for as long as it lives.
class EngineLogLines {
public:
    explicit EngineLogLines(engine::Engine& engine) : m_events(engine.events()) {
        m_id = m_events.addListener([this](const engine::Event& event) {
            if (event.kind != "log")
                return;
            if (const auto* text = event.field("text")) {
                if (const auto* line = std::get_if<std::string>(text))
                    m_lines.push_back(*line);
            }
        });
    }
    ~EngineLogLines() { m_events.removeListener(m_id); }
    EngineLogLines(const EngineLogLines&) = delete;
    EngineLogLines& operator=(const EngineLogLines&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }

private:
    engine::EventHub& m_events;
    engine::EventHub::ListenerId m_id = 0;
    std::vector<std::string> m_lines;
};

}  // namespace skeleton::test
