#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventHub.h"

namespace engine {
class Director;
class Node;
}  // namespace engine

namespace runner {

// Writes every engine event as one JSON object a line: {"t", "frame", "ev", the event's fields...}.
// Listens to the hub from open() until it is destroyed; owns the file. The director gives the time.
class TraceWriter {
public:
    // Null, with the reason in error, when the file cannot be written.
    static std::unique_ptr<TraceWriter> open(const std::string& path, engine::EventHub& events,
                                             const engine::Director& director, std::string& error);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // The "state" line: the game's globals and the node tree under root (null: no tree).
    void writeState(const std::vector<engine::EventField>& globals, const engine::Node* root);
    void flush();

private:
    TraceWriter(std::FILE* file, engine::EventHub& events, const engine::Director& director);
    void writeEvent(const engine::Event& event);
    void writeLine(const std::string& line);

    std::FILE* m_file;
    engine::EventHub& m_events;
    const engine::Director& m_director;
    engine::EventHub::ListenerId m_listener;
};

}  // namespace runner
