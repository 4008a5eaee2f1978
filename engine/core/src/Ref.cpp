#include "engine/core/Ref.h"

#include <cassert>

#include "engine/core/CoreContext.h"
#include "engine/core/ReleasePool.h"

namespace engine {

// One reference is left only when a failed factory deletes what it made; more would be a use after free.
Ref::~Ref() {
    assert(m_references <= 1 && "deleted while still referenced");
}

void Ref::retain() {
    assert(m_references > 0 && "retain after the last release");
    ++m_references;
}

void Ref::release() {
    assert(m_references > 0 && "released more often than retained");
    if (--m_references == 0)
        delete this;
}

Ref* Ref::autorelease() {
    CoreContext::current().releasePool().add(this);
    return this;
}

}  // namespace engine
