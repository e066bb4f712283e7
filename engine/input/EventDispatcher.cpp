/*
 * Keeps the registered listeners and the live touches, and turns each input call into callbacks. A
 * began or a key builds a fresh sorted copy of the listeners that take part and walks it; those
 * that claim a touch are stored with it under its id, and later moves and the end go to them
 * alone. Handlers may change listeners, touches or scenes, so each walk runs over a copy and asks
 * canHear again before each callback. A listener's registered flag changes together with its place
 * in the list.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

namespace engine {
namespace {

// Numbers every visible node of the scene in drawing order: children with a
// negative local z first, then the node, then the rest. Each node keeps its
// children sorted, so a touch walks the tree without sorting it.
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, size_t>& order, size_t& next) {
    const std::vector<Node*>& children = node->getSortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children[i], order, next);
    }
    // A node with one child at z -1 and one at z 0 gets 1, its children 0 and 2, when counting
    // starts at 0.
    order[node] = next++;
    for (; i < children.size(); ++i) {
        numberInDrawingOrder(children[i], order, next);
    }
}

// A listener hears the event (or a claimer the rest of its touch) unless its
// node stands still: a scene that is leaving, or pushed over. A leaving
// scene's listeners never run again, even for an event being delivered.
bool canHear(const EventListener& listener) {
    if (!listener.isRegistered() || !listener.isEnabled()) {
        return false;
    }
    const Node* node = listener.getAssociatedNode();
    return node == nullptr || !node->isPaused();
}

// Chooses who enters the ordered list. A node-bound listener needs its node in the running scene,
// so with no running scene only fixed-priority listeners are left.
bool takesPart(const EventListener& listener, const Scene* running) {
    if (!listener.isEnabled() || !listener.isRegistered()) {
        return false;
    }
    const Node* node = listener.getAssociatedNode();
    if (node == nullptr) {
        return true;
    }
    return node->isRunning() && !node->isPaused() && running != nullptr && node->getScene() == running;
}

}  // namespace

// Listeners kept alive elsewhere must not stay marked as registered, or no dispatcher would accept
// them again.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::add(EventListener* listener) {
    listener->m_registered = true;
    // The number only grows, so a listener that is removed and added again counts as the latest
    // one.
    listener->m_order = m_nextOrder++;
    m_listeners.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (listener == nullptr || node == nullptr) {
        log("EventDispatcher: a listener needs a listener and a node");
        return;
    }
    // The flag lives on the listener, so one registered with another dispatcher is refused as
    // well.
    if (listener->m_registered) {
        log("EventDispatcher: this listener is already registered");
        return;
    }
    // The node is held as a plain pointer and is read whenever listeners are ordered, so its
    // listeners have to be removed before the node is destroyed.
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Priority 0 is refused because orderedListeners takes it as the mark of a node-bound
    // listener, whose node it then reads.
    if (listener == nullptr || priority == 0) {
        log("EventDispatcher: a fixed-priority listener needs a listener and a priority other than 0");
        return;
    }
    if (listener->m_registered) {
        log("EventDispatcher: this listener is already registered");
        return;
    }
    listener->m_node = nullptr;
    listener->m_fixedPriority = priority;
    add(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Compare pointers before touching the listener: a caller may hold a stale one.
    auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                           [listener](const RefPtr<EventListener>& l) { return l.get() == listener; });
    if (it == m_listeners.end()) {
        return;
    }
    (*it)->m_registered = false;
    // This drops the list's reference, which may be the last one, so the flag is cleared before
    // it. A delivery under way holds its own references and skips the listener through that flag.
    m_listeners.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (node == nullptr) {
        return;
    }
    auto it = std::remove_if(m_listeners.begin(), m_listeners.end(), [node](const RefPtr<EventListener>& l) {
        if (l->m_node == node) {
            // The flag has to be cleared here: after remove_if the entries past the new end no
            // longer reliably hold the removed listeners.
            l->m_registered = false;
            return true;
        }
        return false;
    });
    m_listeners.erase(it, m_listeners.end());
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : m_listeners) {
        l->m_registered = false;
    }
    m_listeners.clear();
    // Live touches are forgotten too, so a later move or end of one is logged as having no began.
    m_touches.clear();
}

size_t EventDispatcher::listenerCount() const { return m_listeners.size(); }

// The result holds references of its own, so listeners stay alive while handlers remove them. A
// listener added during delivery is not in it and first hears the next event.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(int type) const {
    Scene* running = Director::getInstance()->getRunningScene();
    std::unordered_map<const Node*, size_t> drawOrder;
    size_t next = 0;
    if (running != nullptr) {
        numberInDrawingOrder(running, drawOrder, next);
    }

    std::vector<RefPtr<EventListener>> result;
    for (const auto& l : m_listeners) {
        if (static_cast<int>(l->getType()) == type && takesPart(*l, running)) {
            result.push_back(l);
        }
    }
    // Groups come first: priorities 3, -1 and -5 and a node-bound listener end up as -5, -1,
    // node-bound, 3.
    auto rank = [](const EventListener& l) { return l.m_fixedPriority < 0 ? 0 : (l.m_fixedPriority == 0 ? 1 : 2); };
    std::stable_sort(result.begin(), result.end(), [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        const int ra = rank(*a), rb = rank(*b);
        if (ra != rb) {
            return ra < rb;
        }
        // Equal fixed priorities compare as equal, and the stable sort then keeps them in the
        // order they were registered.
        if (ra != 1) {
            return a->m_fixedPriority < b->m_fixedPriority;
        }
        const Node* na = a->m_node;
        const Node* nb = b->m_node;
        if (na->getGlobalZOrder() != nb->getGlobalZOrder()) {
            return na->getGlobalZOrder() > nb->getGlobalZOrder();
        }
        const auto ia = drawOrder.find(na);
        const auto ib = drawOrder.find(nb);
        const size_t oa = ia == drawOrder.end() ? 0 : ia->second;
        const size_t ob = ib == drawOrder.end() ? 0 : ib->second;
        // The higher number was drawn later and lies on top, so it is asked first. A node that got
        // no number counts as 0.
        if (oa != ob) {
            return oa > ob;
        }
        // Two listeners on one node: the later one first.
        return a->m_order > b->m_order;
    });
    return result;
}

void EventDispatcher::touchBegan(int id, Vec2 viewPoint, Vec2 designPoint) {
    auto existing = m_touches.find(id);
    if (existing != m_touches.end()) {
        // An orphaned touch has no claimers to tell, so its id is reused without a cancel or a log
        // line.
        if (existing->second.orphaned) {
            m_touches.erase(existing);
        } else {
            log("EventDispatcher: touch %d began twice; the first is cancelled", id);
            // The old claimers get their cancel at the new touch's position, before the new touch
            // is offered to anyone.
            finishTouch(id, viewPoint, designPoint, true);
        }
    }
    LiveTouch live;
    live.touch = Touch::create(id, viewPoint, designPoint);
    if (!m_enabled) {
        // Kept, so that its moves and end are known and quietly dropped.
        live.orphaned = true;
        m_touches[id] = std::move(live);
        return;
    }
    Event event(Event::Type::Touch);
    for (const auto& listener : orderedListeners(static_cast<int>(EventListener::Type::TouchOneByOne))) {
        // An earlier listener may have removed this one, or asked for a scene
        // change that stops this one's scene.
        if (!canHear(*listener)) {
            continue;
        }
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        event.setCurrentTarget(touchListener->getAssociatedNode());
        // A listener without a began handler claims nothing, so it never hears the rest of the
        // touch.
        const bool claimed = touchListener->onTouchBegan && touchListener->onTouchBegan(live.touch.get(), &event);
        if (claimed) {
            live.claimers.push_back(listener);
            // Swallowing counts only together with a claim; a swallowing listener that returns
            // false lets the touch go on to the next one.
            if (touchListener->isSwallowTouches()) {
                break;
            }
        }
        // A stopped event ends the offer whether or not this listener claimed. Claims made so far
        // stand.
        if (event.isStopped()) {
            break;
        }
    }
    // Unclaimed touches are kept too, so that their moves and end are known.
    m_touches[id] = std::move(live);
}

void EventDispatcher::touchMoved(int id, Vec2 viewPoint, Vec2 designPoint) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) {
        log("EventDispatcher: touch %d moved without a began; ignored", id);
        return;
    }
    // Keep the live touch alive even if a listener ends it.
    LiveTouch live = it->second;
    // The copy shares its Touch with the stored entry, so the new position lasts. Moving it before
    // the enabled check keeps positions current while delivery is off, and the first delta
    // afterwards covers one step, not the whole gap.
    live.touch->moveTo(viewPoint, designPoint);
    if (!m_enabled) {
        return;
    }
    Event event(Event::Type::Touch);
    for (const auto& listener : live.claimers) {
        if (!canHear(*listener)) {
            continue;
        }
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        event.setCurrentTarget(touchListener->getAssociatedNode());
        if (touchListener->onTouchMoved) {
            touchListener->onTouchMoved(live.touch.get(), &event);
        }
        // Stopping holds back this move only; the remaining claimers stay with the touch and are
        // offered its next event.
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::touchEnded(int id, Vec2 viewPoint, Vec2 designPoint) {
    finishTouch(id, viewPoint, designPoint, false);
}

void EventDispatcher::touchCancelled(int id, Vec2 viewPoint, Vec2 designPoint) {
    finishTouch(id, viewPoint, designPoint, true);
}

void EventDispatcher::finishTouch(int id, Vec2 viewPoint, Vec2 designPoint, bool cancelled) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) {
        log("EventDispatcher: touch %d ended without a began; ignored", id);
        return;
    }
    LiveTouch live = std::move(it->second);
    // The entry goes before the handlers run, so a handler that begins a touch with the same id
    // starts afresh and its new entry is not erased afterwards.
    m_touches.erase(it);
    live.touch->moveTo(viewPoint, designPoint);
    // With delivery off the touch is forgotten without an end or a cancel callback.
    if (!m_enabled) {
        return;
    }
    Event event(Event::Type::Touch);
    for (const auto& listener : live.claimers) {
        if (!canHear(*listener)) {
            continue;
        }
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        event.setCurrentTarget(touchListener->getAssociatedNode());
        auto& callback = cancelled ? touchListener->onTouchCancelled : touchListener->onTouchEnded;
        if (callback) {
            callback(live.touch.get(), &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::cancelAllTouches() {
    // The entries stay until their end arrives or their id begins again; without them, the late
    // moves would be logged as unknown touches.
    for (auto& entry : m_touches) {
        entry.second.claimers.clear();
        entry.second.orphaned = true;
    }
}

void EventDispatcher::interruptAllTouches() {
    // Cut every touch off first: a cancel handler may start or end touches.
    std::vector<LiveTouch> interrupted;
    for (auto& entry : m_touches) {
        if (!entry.second.claimers.empty()) {
            // The copy keeps its own references to the claimers, which cancelAllTouches is about
            // to clear from the stored entry.
            interrupted.push_back(entry.second);
        }
    }
    cancelAllTouches();
    // One event serves all the touches. Its stopped state is not looked at, so a handler that
    // stops it does not keep the cancel from the others.
    Event event(Event::Type::Touch);
    for (const LiveTouch& live : interrupted) {
        for (const auto& listener : live.claimers) {
            if (!canHear(*listener)) {
                continue;
            }
            auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
            event.setCurrentTarget(touchListener->getAssociatedNode());
            if (touchListener->onTouchCancelled) {
                touchListener->onTouchCancelled(live.touch.get(), &event);
            }
        }
    }
}

void EventDispatcher::keyPressed(KeyCode code) { deliverKey(code, &EventListenerKeyboard::onKeyPressed); }

void EventDispatcher::keyReleased(KeyCode code) { deliverKey(code, &EventListenerKeyboard::onKeyReleased); }

void EventDispatcher::deliverKey(KeyCode code, std::function<void(KeyCode, Event*)> EventListenerKeyboard::*handler) {
    // A key that comes while delivery is off is dropped, not kept for later, so a listener can get
    // a release without its press.
    if (!m_enabled) {
        return;
    }
    Event event(Event::Type::Keyboard);
    for (const auto& listener : orderedListeners(static_cast<int>(EventListener::Type::Keyboard))) {
        if (!canHear(*listener)) {
            continue;
        }
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener.get());
        event.setCurrentTarget(keyListener->getAssociatedNode());
        // The member pointer picks the pressed or released callback of this listener; one left
        // unset is passed over.
        const auto& call = keyListener->*handler;
        if (call) {
            call(code, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

}  // namespace engine
