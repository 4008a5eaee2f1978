#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(Vec2 position) {
    return createAutoreleased<Place>(position);
}

bool Place::init(Vec2 position) {
    m_position = position;
    return true;
}

void Place::update(float /*progress*/) {
    target()->setPosition(m_position);
}

Place* Place::clone() const {
    return create(m_position);
}

}  // namespace engine
