#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}

void Hide::update(float /*progress*/) {
    target()->setVisible(false);
}

Hide* Hide::clone() const {
    return create();
}

}  // namespace engine
