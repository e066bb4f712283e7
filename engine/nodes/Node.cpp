/*
 * Implements the scene tree's base node: child ownership, sibling order, cached transforms, enter
 * and exit callbacks, and the hand-over of actions and timed callbacks to the director's managers.
 * Transform setters store a value and mark the matrix dirty; it is recomputed when next asked for,
 * and world conversions chain it up through the parents. Additions go through insertChild and
 * removals through detachChild, which keep the reference count, parent link and running state in
 * step. Entering resumes a node's scheduled work, leaving pauses it, and cleanup drops it.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"

namespace engine {
namespace {
// One counter serves the nodes of all parents, so two nodes never share a number and a larger one
// means a later arrival.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
// Where convertToNodeSpace sends points through a singular transform: finite,
// so arithmetic on it stays clean, and far outside anything the game places.
constexpr float kUnreachable = -1.0e9f;
}  // namespace

Node::Node() { m_orderOfArrival = nextOrderOfArrival(); }

Node* Node::create() {
    auto* node = new Node();
    node->autorelease();
    return node;
}

Node::~Node() {
    // Children were retained by us; they lose their parent now.
    for (Node* child : m_children) {
        // A child that someone else still retains outlives this node, so its link must be cleared
        // before the release or it would point at freed memory.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    if (Director::hasInstance()) {
        Director* director = Director::getInstance();
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getScheduler()->unscheduleAll(this);
        // Lifts a pause set by pause() or by scheduling before entry, so that none stays behind
        // for this address, which a later node may be given.
        director->getScheduler()->resumeTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// Logs and returns false for NaN or infinity. Callers then return before storing anything, so a
// refused value leaves the old one in force.
bool Node::finite(float value, const char* what) {
    if (!std::isfinite(value)) {
        log("Node: %s %f refused", what, static_cast<double>(value));
        return false;
    }
    return true;
}

void Node::refusePosition(Vec2 position) {
    // Stops at the first bad component, so a position with both parts invalid gives one log line.
    if (finite(position.x, "position x")) {
        (void)finite(position.y, "position y");
    }
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (!finite(anchor.x, "anchor x") || !finite(anchor.y, "anchor y")) {
        return;
    }
    m_anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the content size: {0.5, 0.5} on a 200 x 100 node gives the point
    // (100, 50).
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(Size size) {
    if (!finite(size.width, "width") || !finite(size.height, "height")) {
        return;
    }
    // Zero is allowed. One negative side refuses the whole size, so width and height never change
    // separately here.
    if (size.width < 0 || size.height < 0) {
        log("Node: content size %f x %f refused", static_cast<double>(size.width), static_cast<double>(size.height));
        return;
    }
    m_contentSize = size;
    // The transform depends on the size because the anchor in points is derived from it.
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::refuseScale(float scaleX, float scaleY) {
    if (finite(scaleX, "scale x")) {
        (void)finite(scaleY, "scale y");
    }
}

void Node::setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }
void Node::setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    if (!finite(degrees, "rotation")) {
        return;
    }
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setRotation3D(float degreesX, float degreesY) {
    if (!finite(degreesX, "rotation x") || !finite(degreesY, "rotation y")) {
        return;
    }
    // These angles do not enter the node-to-parent matrix, so the cached transform stays valid and
    // is not marked dirty.
    m_rotation3D = {degreesX, degreesY};
}

void Node::setSkewX(float degrees) {
    if (!finite(degrees, "skew x")) {
        return;
    }
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    if (!finite(degrees, "skew y")) {
        return;
    }
    m_skewY = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

uint8_t Node::getDisplayedOpacity() const {
    if (m_cascadeOpacity && m_parent != nullptr) {
        // The product is computed as int, so it cannot overflow, and the division truncates: 128
        // under a parent displayed at 128 gives 16384 / 255 = 64. The recursion ends at the first
        // node that does not cascade or has no parent.
        return static_cast<uint8_t>(m_opacity * m_parent->getDisplayedOpacity() / 255);
    }
    return m_opacity;
}

Color3B Node::getDisplayedColor() const {
    if (m_cascadeColor && m_parent != nullptr) {
        const Color3B p = m_parent->getDisplayedColor();
        return {static_cast<uint8_t>(m_color.r * p.r / 255), static_cast<uint8_t>(m_color.g * p.g / 255),
                static_cast<uint8_t>(m_color.b * p.b / 255)};
    }
    return m_color;
}

void Node::setLocalZOrder(int z) {
    m_localZOrder = z;
    // A new number is taken even when z is unchanged, so this call moves the node behind its
    // siblings of equal z in the sorted order.
    m_orderOfArrival = nextOrderOfArrival();
    if (m_parent != nullptr) {
        m_parent->m_childOrderDirty = true;
    }
}

// --- children -----------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child != nullptr ? child->m_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (child == nullptr) {
        log("Node: addChild of a null child ignored");
        return;
    }
    // This also refuses a node that is already a child of this one; moving a node means removing
    // it from its parent first.
    if (child->m_parent != nullptr) {
        log("Node: addChild of a node that already has a parent ignored");
        return;
    }
    // The child has no parent at this point, so a match can only be the root of this very tree.
    // Linking it would close a loop, and the walks up the parents would never end.
    for (const Node* ancestor = this; ancestor != nullptr; ancestor = ancestor->m_parent) {
        if (ancestor == child) {
            log("Node: a node cannot be its own child or the child of its descendant");
            return;
        }
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A node that already has a parent is refused below, so its tag is left as it was.
    if (child != nullptr && child->m_parent == nullptr) {
        child->setTag(tag);
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child != nullptr && child->m_parent == nullptr) {
        child->setName(name);
    }
    addChild(child, localZOrder);
}

// Expects a checked child: not null, without a parent and not an ancestor. The reference taken
// here is given back by detachChild or by the destructor.
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = nextOrderOfArrival();
    m_children.push_back(child);
    m_childOrderDirty = true;
    // The links are complete before the callbacks run, so the child can reach its parent and scene
    // from them. Under a parent that is not running, the child waits and enters with it.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = m_children[index];
    // Exit callbacks and cleanup run while the child is still attached, so they can still use its
    // parent and scene. The index is not checked and must be below the child count.
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its actions and callbacks; a child that was running has been
    // paused by onExit and resumes when it enters again.
    if (cleanup) {
        child->cleanup();
    }
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    m_childOrderDirty = true;
    child->m_parent = nullptr;
    // Deferred: the child may be removing itself from inside its own callback.
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr) {
        return;
    }
    // A node that is not a child of this one is silently ignored.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        detachChild(static_cast<size_t>(it - m_children.begin()), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Removes the first match in the order of adding, so further children with the same tag stay.
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("Node: removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!m_children.empty()) {
        // Taking the last child avoids shifting the others on every erase.
        detachChild(m_children.size() - 1, cleanup);
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent != nullptr) {
        m_parent->removeChild(this, cleanup);
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        // Searches the direct children in the order they were added, not in z order, and does not
        // descend into grandchildren.
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

const std::vector<Node*>& Node::getSortedChildren() const {
    // The sorted copy is rebuilt on demand, so many changes cost one sort. The returned reference
    // shows new contents after a later rebuild. m_children itself keeps the order of adding.
    if (m_childOrderDirty || m_sortedChildren.size() != m_children.size()) {
        m_sortedChildren = m_children;
        // Orders of arrival are unique, so this plain sort is stable, and it
        // needs no buffer of its own.
        std::sort(m_sortedChildren.begin(), m_sortedChildren.end(), [](const Node* a, const Node* b) {
            // Lower z comes first, then earlier arrival: (z 0, arrival 5), (z -1, arrival 9), (z
            // 0, arrival 2) sorts to arrivals 9, 2, 5.
            if (a->m_localZOrder != b->m_localZOrder) {
                return a->m_localZOrder < b->m_localZOrder;
            }
            return a->m_orderOfArrival < b->m_orderOfArrival;
        });
        m_childOrderDirty = false;
    }
    return m_sortedChildren;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->m_parent != nullptr) {
        node = node->m_parent;
    }
    // The topmost node may be any kind when the tree is not in a scene, so the kind is tested
    // before the cast and null is returned otherwise.
    return node->kind() == NodeKind::Scene ? static_cast<Scene*>(const_cast<Node*>(node)) : nullptr;
}

// --- transforms -------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
    if (m_transformDirty) {
        const Vec2 anchor = getAnchorPointInPoints();
        Vec2 origin = m_position;
        if (m_ignoreAnchorPointForPosition) {
            origin += anchor;
        }
        // Scale, then skew, then rotate clockwise, all about the anchor point,
        // which lands on `origin`.
        const float radians = m_rotation * kDegreesToRadians;
        const float cosR = std::cos(radians);
        const float sinR = std::sin(radians);
        const float tanX = std::tan(m_skewX * kDegreesToRadians);
        const float tanY = std::tan(m_skewY * kDegreesToRadians);
        // Skew matrix K = [1 tanX; tanY 1], rotation R = [cos sin; -sin cos].
        const float k00 = m_scaleX, k01 = tanX * m_scaleY, k10 = tanY * m_scaleX, k11 = m_scaleY;
        AffineTransform t;
        // With scale 1, no skew and a rotation of 90 degrees, a = 0, b = -1, c = 1 and d = 0, so
        // (1, 0) goes to (0, -1), which is clockwise with y pointing up.
        t.a = cosR * k00 + sinR * k10;
        t.c = cosR * k01 + sinR * k11;
        t.b = -sinR * k00 + cosR * k10;
        t.d = -sinR * k01 + cosR * k11;
        // Chooses the translation that puts the anchor on the origin. A plain 100 x 50 node
        // anchored at its centre and placed at (10, 10) gets (-40, -15); with the anchor ignored
        // for position, origin is (60, 35) and the translation is (10, 10).
        t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
        m_transform = t;
        m_transformDirty = false;
    }
    return m_transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Goes from the node outwards, so each parent's transform is applied after those below it. The
    // product is not cached, and its cost grows with the depth.
    for (const Node* p = m_parent; p != nullptr; p = p->m_parent) {
        t = t.then(p->getNodeToParentTransform());
    }
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    const AffineTransform toWorld = getNodeToWorldTransform();
    // A scale of 0 on this node or on any ancestor is enough to make the chain singular.
    if (!toWorld.isInvertible()) {
        return {kUnreachable, kUnreachable};
    }
    const Vec2 p = toWorld.inverse().apply(worldPoint);
    // A nearly singular matrix can pass the first test and still overflow in the inverse.
    if (!p.isFinite()) {
        return {kUnreachable, kUnreachable};
    }
    return p;
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    // Measured from the anchor: the bottom-left corner of a 100 x 50 node anchored at its centre
    // comes out as (-50, -25).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// --- life cycle ---------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are visited, so a child added from a callback enters at once through
    // insertChild.
    m_running = true;
    resume();
    // Copy: a child's onEnter may add or remove siblings.
    const std::vector<Node*> children = m_children;
    for (Node* child : children) {
        // Skips copied entries that an earlier callback has removed, and those that have already
        // entered, so onEnter does not run twice. A removed child is released late, which keeps
        // the copied pointer usable for this test.
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    const std::vector<Node*> children = m_children;
    for (Node* child : children) {
        if (child->m_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    const std::vector<Node*> children = m_children;
    for (Node* child : children) {
        if (child->m_parent == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    // The node pauses and stops counting as running before its children exit, so a child added
    // during their callbacks is not entered.
    pause();
    m_running = false;
    const std::vector<Node*> children = m_children;
    for (Node* child : children) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
}

// Ends the actions, timed callbacks and event listeners of the whole subtree, but leaves the
// children attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    const std::vector<Node*> children = m_children;
    for (Node* child : children) {
        child->cleanup();
    }
}

void Node::pause() {
    m_paused = true;
    getScheduler()->pauseTarget(this);
}

void Node::resume() {
    m_paused = false;
    getScheduler()->resumeTarget(this);
}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        log("Node: runAction of a null action ignored");
        return nullptr;
    }
    // The action is returned as passed in, so a caller can keep it for stopAction.
    Director::getInstance()->getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- scheduling --------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    // Time starts counting when the node enters a running scene.
    if (!m_running) {
        // Tells the scheduler alone and leaves m_paused as it is; the resume() in onEnter lifts
        // this pause.
        getScheduler()->pauseTarget(this);
    }
    // The callback holds a plain pointer to the node, so it must be gone before the node is; the
    // destructor unschedules it.
    getScheduler()->scheduleUpdate(this, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float /*seconds*/) {}

void Node::schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay, const ScheduleKey& key) {
    // As with scheduleUpdate, the interval and delay must not run down before the node has
    // entered.
    if (!m_running) {
        getScheduler()->pauseTarget(this);
    }
    getScheduler()->schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::schedule(ScheduleCallback callback, float interval, const ScheduleKey& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const ScheduleKey& key) {
    // Repeat counts the runs after the first, so 0 gives a single run once the delay is over.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const ScheduleKey& key) { getScheduler()->unschedule(this, key); }

bool Node::isScheduled(const ScheduleKey& key) const {
    return getScheduler()->isScheduled(const_cast<Node*>(this), key);
}

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAll(this); }

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

}  // namespace engine
