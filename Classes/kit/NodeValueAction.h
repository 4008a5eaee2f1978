#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

// The zero-length actions that set one property of their target from a stored value when they start.
// class X : public NodeValueAction<X> supplies static void apply(engine::Node& target, uint32_t value).
template <typename Derived>
class NodeValueAction : public engine::IntervalAction {
public:
    static Derived* create(const uint32_t& value) { return engine::createAutoreleased<Derived>(value); }

    // The stored value: the getter keeps the name it has in the sound and image actions.
    [[nodiscard]] virtual uint32_t getFileName() const { return m_value; }
    virtual bool init(const uint32_t& value) {
        m_value = value;
        return true;
    }
    // An interval action, not a Derived: the derived class is not complete here.
    [[nodiscard]] engine::IntervalAction* clone() const override { return create(m_value); }

    void startWithTarget(engine::Node* target) override {
        IntervalAction::startWithTarget(target);
        Derived::apply(*target, m_value);
    }

protected:
    NodeValueAction() : IntervalAction(0) {}

private:
    uint32_t m_value = 0;
};
