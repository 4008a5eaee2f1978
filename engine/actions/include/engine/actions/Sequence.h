#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs its actions one after the other and lasts as long as all of them together. Each one starts
// (reading its start values) when the one before it ends, in the same step; so instant and
// zero-length actions at the same moment all happen in one step. Each is stopped when the sequence
// moves past it, the last one when the sequence stops. An easing may drive the sequence past its end
// (the last action overshoots) or back in time (the running action goes back; ended ones stay ended).
class Sequence : public ActionGroup {
public:
    // Null when an action is null or never ends (a repeat forever).
    static Sequence* create(std::initializer_list<Action*> actions);
    static Sequence* create(const std::vector<Action*>& actions);
    bool init(const std::vector<Action*>& actions);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    [[nodiscard]] Sequence* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    Sequence() = default;

    [[nodiscard]] double startOf(size_t index) const { return index == 0 ? 0 : m_ends[index - 1]; }

    std::vector<double> m_ends;  // seconds from the sequence's start
    size_t m_current = 0;
};

}  // namespace engine
