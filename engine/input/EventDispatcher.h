// Delivers touches and keys to listeners.
//
// Touch listeners are asked topmost first: fixed-priority listeners below 0,
// then node-bound listeners ordered by their node's global z, then drawing order
// (a child above its parent, a later sibling above an earlier one), then
// fixed-priority listeners above 0. Only listeners whose node is in the running
// scene and not paused take part. A listener that claims a touch (returns true
// from began) gets its moves and end; a claiming listener that swallows stops
// the offer to lower ones. Several touches can be live at once, each by its id.
// Adding or removing listeners while events are delivered is safe.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;
class Scene;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    /// Registers `listener` for `node` (retaining it). A listener that is already
    /// registered, or a null one, is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Registers `listener` at a fixed priority (not 0).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// Unregisters; unknown listeners are ignored.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    /// Turns all delivery on or off (off during a scene transition). Default on.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    // Called by the director with view pixels already converted to design points.
    void touchBegan(int id, Vec2 viewPoint, Vec2 designPoint);
    void touchMoved(int id, Vec2 viewPoint, Vec2 designPoint);
    void touchEnded(int id, Vec2 viewPoint, Vec2 designPoint);
    void touchCancelled(int id, Vec2 viewPoint, Vec2 designPoint);
    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);

    /// Takes live touches away from their claimers (when the scene changes
    /// under them): nobody hears of them again, and their remaining moves and
    /// end are dropped without a log line.
    void cancelAllTouches();
    /// Ends every live touch as cancelled (something took the screen over
    /// mid-touch): each claimer that still hears it gets its cancel now, and
    /// the rest of the touch is dropped without a log line.
    void interruptAllTouches();

    [[nodiscard]] size_t listenerCount() const;
    [[nodiscard]] size_t liveTouchCount() const { return m_touches.size(); }

private:
    struct LiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListener>> claimers;
        // Began while delivery was off, or cut off by a scene change: the rest
        // of the touch goes nowhere, and that is no fault.
        bool orphaned = false;
    };

    void add(EventListener* listener);
    std::vector<RefPtr<EventListener>> orderedListeners(int type) const;
    void finishTouch(int id, Vec2 viewPoint, Vec2 designPoint, bool cancelled);
    // Offers a key to the keyboard listeners in order, through the handler
    // `handler` names (pressed or released), until one stops the event.
    void deliverKey(KeyCode code, std::function<void(KeyCode, Event*)> EventListenerKeyboard::*handler);

    std::vector<RefPtr<EventListener>> m_listeners;
    std::map<int, LiveTouch> m_touches;
    uint64_t m_nextOrder = 1;
    bool m_enabled = true;
};

}  // namespace engine
