#include "engine/core/ReleasePool.h"

#include "engine/core/Ref.h"

namespace engine {

ReleasePool::~ReleasePool() {
    drain();
}

void ReleasePool::add(Ref* object) {
    m_objects.push_back(object);
}

void ReleasePool::drain() {
    // A release may delete an object whose destructor autoreleases another: take the list out first.
    while (!m_objects.empty()) {
        std::vector<Ref*> draining;
        draining.swap(m_objects);
        for (Ref* object : draining)
            object->release();
    }
}

}  // namespace engine
