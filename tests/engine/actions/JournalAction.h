#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/RecordingAction.h"
#include "engine/scene/Director.h"

namespace engine::testing {

// Lines "frame name what" (what: start, end for update(1), stop) shared by several actions, so that a test
// sees in which frame and in which order the parts of a composite run.
using Journal = std::vector<std::string>;

class JournalAction : public RecordingAction {
public:
    JournalAction(std::string name, float duration, Journal& journal)
        : RecordingAction(duration), m_name(std::move(name)), m_journal(journal) {}
    static JournalAction* create(std::string name, float duration, Journal& journal) {
        auto* action = new JournalAction(std::move(name), duration, journal);
        action->autorelease();
        return action;
    }

    void startWithTarget(Node* target) override {
        note("start");
        RecordingAction::startWithTarget(target);
    }
    void update(float progress) override {
        if (progress == 1)
            note("end");
        RecordingAction::update(progress);
    }
    void stop() override {
        note("stop");
        RecordingAction::stop();
    }
    [[nodiscard]] Action* clone() const override { return create(m_name, duration(), m_journal); }

private:
    void note(const char* what) {
        m_journal.push_back(std::to_string(Engine::current().director().frameCount()) + " " + m_name + " " +
                            what);
    }

    std::string m_name;
    Journal& m_journal;
};

}  // namespace engine::testing
