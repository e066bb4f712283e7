// Intrusive reference counting for every engine object that the scene tree,
// the action manager or the event dispatcher shares (nodes, actions, listeners).
//
// An object made by a `create()` factory starts with one reference that is owned
// by the autorelease pool: unless somebody retains it before the director drains
// the pool at the end of the frame, it is deleted then. This lets game code keep
// plain pointers to nodes that the tree owns, the way the game was written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Adds one reference.
    void retain();
    /// Drops one reference; deletes the object when none is left.
    void release();
    /// Hands one reference to the current autorelease pool, which releases it
    /// when the director drains the pool at the end of the frame. Returns this.
    Ref* autorelease();

    [[nodiscard]] uint32_t getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;

private:
    uint32_t m_referenceCount = 1;
};

/// The pool of objects waiting for their deferred release. One pool serves the
/// whole process; the director drains it once per frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object) { m_objects.push_back(object); }
    /// Releases every object handed in so far (objects released during the
    /// drain that autorelease others are drained in the same call).
    void drain();
    [[nodiscard]] bool contains(const Ref* object) const;
    [[nodiscard]] size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
    // The objects being released by a drain. Both lists keep their room from
    // frame to frame, so autoreleasing in a steady frame allocates nothing.
    std::vector<Ref*> m_draining;
    bool m_isDraining = false;
};

/// A strong pointer for containers of engine objects: retains on copy, releases
/// on destruction.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object) {
        if (m_object) m_object->retain();
    }  // NOLINT(google-explicit-constructor)
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() {
        if (m_object) m_object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    [[nodiscard]] T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const RefPtr& other) const { return m_object == other.m_object; }

private:
    T* m_object = nullptr;
};

}  // namespace engine
