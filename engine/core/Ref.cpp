#include "engine/core/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++m_referenceCount; }

void Ref::release() {
    assert(m_referenceCount > 0);
    if (--m_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Releasing one object can delete others that autorelease yet more objects
    // (a node's destructor releasing its children, for example), so keep going
    // until the pool stays empty.
    // A drain started by a release inside this one is left to this one.
    if (m_isDraining) {
        return;
    }
    m_isDraining = true;
    while (!m_objects.empty()) {
        m_draining.swap(m_objects);
        for (Ref* object : m_draining) {
            object->release();
        }
        m_draining.clear();
    }
    m_isDraining = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace engine
