#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return createAutoreleased<Show>();
}

void Show::update(float /*progress*/) {
    target()->setVisible(true);
}

Show* Show::clone() const {
    return create();
}

}  // namespace engine
