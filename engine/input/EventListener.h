// Listeners the event dispatcher calls: one-by-one touch listeners (a touch is
// claimed by returning true from onTouchBegan; only claimers see its moves and
// end) and keyboard listeners. A listener is bound either to a node (scene-graph
// priority: topmost node first) or to a fixed priority.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Node;
class Touch;

/// What a listener receives along with the touch or key. Its current target is
/// the node the listener is bound to (null for fixed priority).
class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type type) : m_type(type) {}
    [[nodiscard]] Type getType() const { return m_type; }
    [[nodiscard]] Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }
    /// Stops delivery to lower listeners.
    void stopPropagation() { m_stopped = true; }
    [[nodiscard]] bool isStopped() const { return m_stopped; }

private:
    Type m_type;
    Node* m_currentTarget = nullptr;
    bool m_stopped = false;
};

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };
    [[nodiscard]] Type getType() const { return m_type; }
    /// A disabled listener receives nothing. Default enabled.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    [[nodiscard]] Node* getAssociatedNode() const { return m_node; }
    [[nodiscard]] int getFixedPriority() const { return m_fixedPriority; }
    [[nodiscard]] bool isRegistered() const { return m_registered; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;
    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    uint64_t m_order = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    /// When true, a claimed touch is not offered to lower listeners. Default false.
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    [[nodiscard]] bool isSwallowTouches() const { return m_swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool m_swallow = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
