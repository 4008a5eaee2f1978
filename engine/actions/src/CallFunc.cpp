#include "engine/actions/CallFunc.h"

#include <utility>

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}

void CallFunc::update(float /*progress*/) {
    if (m_function)
        m_function();
}

CallFunc* CallFunc::clone() const {
    return create(m_function);
}

}  // namespace engine
