#pragma once

#include <utility>

#include "engine/core/AliveFlag.h"
#include "engine/scene/Node.h"

namespace engine::testing {

// Counts what the tree does to a node; `alive` (when given) is cleared when it goes.
template <typename Base>
class Tracking : public Base {
public:
    ~Tracking() override {
        if (alive)
            *alive = false;
    }
    static Tracking* create(AliveFlag aliveFlag = nullptr) {
        auto* node = createAutoreleased<Tracking>();
        if (aliveFlag)
            *aliveFlag = true;
        node->alive = std::move(aliveFlag);
        return node;
    }
    void onEnter() override {
        ++enters;
        Base::onEnter();
    }
    void onExit() override {
        ++exits;
        Base::onExit();
    }
    void cleanup() override {
        ++cleanups;
        Base::cleanup();
    }

    int enters = 0;
    int exits = 0;
    int cleanups = 0;
    AliveFlag alive;
};

}  // namespace engine::testing
