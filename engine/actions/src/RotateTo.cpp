#include "engine/actions/RotateTo.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float end) {
    return createAutoreleased<RotateTo>(duration, end);
}

bool RotateTo::init(float duration, float end) {
    m_destination = end;
    return RotateBy::init(duration, 0);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    m_end = m_destination;
}

RotateTo* RotateTo::clone() const {
    return create(duration(), m_destination);
}

}  // namespace engine
