#include "engine/actions/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, Vec2 end) {
    return createAutoreleased<MoveTo>(duration, end);
}

bool MoveTo::init(float duration, Vec2 end) {
    m_destination = end;
    return MoveBy::init(duration, {});
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    m_end = m_destination;
}

MoveTo* MoveTo::clone() const {
    return create(duration(), m_destination);
}

}  // namespace engine
