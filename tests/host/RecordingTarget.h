#pragma once

#include <string>
#include <vector>

#include "runner/ScriptTarget.h"

namespace runner::testing {

// Writes down every call with the frame it happened in: "3 down 10 20", "5 step", "5 shot end"; a touch
// of a finger other than the first names it: "4 down 30 40 #1".
class RecordingTarget : public ScriptTarget {
public:
    void stepFrame() override {
        note("step");
        ++m_frame;
    }
    void touch(engine::TouchPhase phase, engine::Vec2 p, int touchId) override {
        static constexpr const char* kNames[] = {"down", "move", "up", "cancel"};
        note(std::string(kNames[static_cast<int>(phase)]) + " " + number(p.x) + " " + number(p.y) +
             (touchId != 0 ? " #" + std::to_string(touchId) : ""));
    }
    void backKey() override { note("back"); }
    void enterBackground() override { note("background"); }
    void enterForeground() override { note("foreground"); }
    void shot(const std::string& name) override { note("shot " + name); }
    void dump() override { note("dump"); }

    // Calls other than frame steps, each with its frame.
    [[nodiscard]] std::vector<std::string> calls() const {
        std::vector<std::string> calls;
        for (const std::string& call : m_calls)
            if (call.find(" step") == std::string::npos)
                calls.push_back(call);
        return calls;
    }
    [[nodiscard]] int frames() const { return m_frame; }

private:
    static std::string number(float value) {
        char text[32];
        // Whole numbers come out without decimals, 10 and not 10.000000, which keeps expected
        // lines short.
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    void note(const std::string& call) { m_calls.push_back(std::to_string(m_frame) + " " + call); }

    std::vector<std::string> m_calls;
    int m_frame = 0;
};

}  // namespace runner::testing
