#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs its actions together, all started with the spawn; lasts as long as the longest. An action
// that ends before the spawn is stopped when it ends; the longest ones are stopped with the spawn.
class Spawn : public ActionGroup {
public:
    // Null when an action is null or never ends (a repeat forever).
    static Spawn* create(std::initializer_list<Action*> actions);
    static Spawn* create(const std::vector<Action*>& actions);
    bool init(const std::vector<Action*>& actions);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    [[nodiscard]] Spawn* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    Spawn() = default;

    [[nodiscard]] bool endsEarly(const InnerAction& action) const;
};

}  // namespace engine
