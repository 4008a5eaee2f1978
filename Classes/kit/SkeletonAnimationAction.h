#pragma once

#include <string>

#include "engine/scene/Action.h"

namespace skeleton {
class SkeletonNode;
}

// The zero-length actions that play an animation on track 0 of a stored skeleton on their one update;
// the node that runs them plays no part. class X : public SkeletonAnimationAction<X> supplies
// static void play(skeleton::SkeletonNode& skeleton, const std::string& name, bool loop).
template <typename Derived>
class SkeletonAnimationAction : public engine::IntervalAction {
public:
    // skeleton is not retained: it must outlive the action's run. name is copied.
    static Derived* create(skeleton::SkeletonNode* skeleton, const std::string& name, bool loop) {
        auto* action = new Derived();
        action->initWithAniamtion(skeleton, name, loop);
        action->autorelease();
        return action;
    }

    void initWithAniamtion(skeleton::SkeletonNode* skeleton, const std::string& name, bool loop) {
        m_skeleton = skeleton;
        m_name = name;
        m_loop = loop;
    }
    // An interval action, not a Derived: the derived class is not complete here.
    [[nodiscard]] engine::IntervalAction* clone() const override {
        return create(m_skeleton, m_name, m_loop);
    }

    void update(float /*progress*/) override {
        if (m_skeleton)
            Derived::play(*m_skeleton, m_name, m_loop);
    }

protected:
    SkeletonAnimationAction() : IntervalAction(0) {}

private:
    skeleton::SkeletonNode* m_skeleton = nullptr;  // not owned
    std::string m_name;
    bool m_loop = false;
};
