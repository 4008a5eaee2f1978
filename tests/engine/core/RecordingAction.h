#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/AliveFlag.h"
#include "engine/scene/Action.h"

namespace engine::testing {

// An interval action that records what is done to it. `alive` (when given) is cleared on destruction.
class RecordingAction : public IntervalAction {
public:
    explicit RecordingAction(float duration, AliveFlag alive = nullptr)
        : IntervalAction(duration), m_alive(std::move(alive)) {
        if (m_alive)
            *m_alive = true;
    }
    ~RecordingAction() override {
        if (m_alive)
            *m_alive = false;
    }
    static RecordingAction* create(float duration, AliveFlag alive = nullptr) {
        auto* action = new RecordingAction(duration, std::move(alive));
        action->autorelease();
        return action;
    }

    void startWithTarget(Node* target) override {
        ++starts;
        IntervalAction::startWithTarget(target);
    }
    void stop() override {
        ++stops;
        IntervalAction::stop();
    }
    // The value is stored before the callback runs, so a callback that reads updates finds its own
    // progress at the back.
    void update(float progress) override {
        updates.push_back(progress);
        if (onUpdate)
            onUpdate(progress);
    }
    // Copies the duration alone: the clone has empty counters, no callback and no flag, so its
    // destruction can't clear the original's flag.
    [[nodiscard]] Action* clone() const override { return create(duration()); }

    std::vector<float> updates;
    int starts = 0;
    int stops = 0;
    std::function<void(float)> onUpdate;

private:
    AliveFlag m_alive;
};

}  // namespace engine::testing
