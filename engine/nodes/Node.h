// The element of the scene tree: placement (position, anchor, size, scale,
// rotation, skew), look (opacity, colour, visibility), order (local z with
// order of arrival, global z), identity (tag, name) and children.
//
// A node owns its children (it retains them) and keeps a plain pointer to its
// parent. It runs actions and scheduled callbacks through the director's action
// manager and scheduler; both count time only while the node is in a running
// scene and not paused. Removing a child from inside one of its own callbacks
// is safe: the release is deferred to the end of the frame.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Director;
class EventDispatcher;
class Scene;

/// What a node is, so that renderers and test tools can tell nodes apart
/// without a cast chain.
enum class NodeKind {
    Node,
    Scene,
    Transition,
    Layer,
    LayerColor,
    Sprite,
    Label,
    ProgressTimer,
    ParticleSystem,
    NodeGrid,
    Skeleton,
    Button,
    Other
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// An empty node at the origin, autoreleased.
    static Node* create();
    ~Node() override;

    [[nodiscard]] virtual NodeKind kind() const { return NodeKind::Node; }
    /// The picture this node shows (a sprite's picture, a button's normal
    /// picture); empty for nodes that show none. Tests find nodes by it.
    [[nodiscard]] virtual std::string pictureName() const { return {}; }

    // --- placement -----------------------------------------------------------------
    /// Sets the position in the parent's space; replaces the previous one. Default (0, 0).
    /// Non-finite values are refused with a log line. Inline and not virtual:
    /// a move sets the position of its node every frame.
    void setPosition(Vec2 position) {
        if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
            refusePosition(position);
            return;
        }
        m_position = position;
        markTransformDirty();
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    [[nodiscard]] const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    [[nodiscard]] float getPositionX() const { return m_position.x; }
    [[nodiscard]] float getPositionY() const { return m_position.y; }

    /// Sets the anchor as a fraction of the content size; (0.5, 0.5) for sprites,
    /// layers and scenes, (0, 0) for plain nodes.
    virtual void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;

    /// Sets the untransformed size; replaces the previous one. Default 0 x 0.
    /// Negative or non-finite sizes are refused with a log line.
    virtual void setContentSize(Size size);
    [[nodiscard]] const Size& getContentSize() const { return m_contentSize; }

    /// Sets both scale factors; replaces the previous ones. Default 1.
    /// Non-finite values are refused with a log line.
    void setScale(float scale);
    void setScale(float scaleX, float scaleY) {
        if (!std::isfinite(scaleX) || !std::isfinite(scaleY)) {
            refuseScale(scaleX, scaleY);
            return;
        }
        m_scaleX = scaleX;
        m_scaleY = scaleY;
        markTransformDirty();
    }
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    /// The x scale (the uniform scale when both are equal).
    [[nodiscard]] float getScale() const { return m_scaleX; }
    [[nodiscard]] float getScaleX() const { return m_scaleX; }
    [[nodiscard]] float getScaleY() const { return m_scaleY; }

    /// Sets the rotation in degrees, clockwise; replaces the previous one. Default 0.
    void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return m_rotation; }
    /// A rotation about the x and y axes that only changes how the node is drawn
    /// (the 3D flip of some actions). Default 0, 0.
    void setRotation3D(float degreesX, float degreesY);
    [[nodiscard]] Vec2 getRotation3D() const { return m_rotation3D; }

    /// Sets the skew angles in degrees; replaces the previous ones. Default 0.
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    [[nodiscard]] float getSkewX() const { return m_skewX; }
    [[nodiscard]] float getSkewY() const { return m_skewY; }

    /// When true the position places the node's bottom-left corner and the anchor
    /// only serves as the pivot of scale and rotation. Layers and scenes set it.
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    // --- look --------------------------------------------------------------------------
    void setVisible(bool visible) { m_visible = visible; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    /// Sets the opacity 0..255, stored exactly; replaces the previous one. Default 255.
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    [[nodiscard]] uint8_t getOpacity() const { return m_opacity; }
    /// Sets the tint colour; replaces the previous one. Default white.
    virtual void setColor(Color3B color) { m_color = color; }
    [[nodiscard]] const Color3B& getColor() const { return m_color; }
    /// When on, the drawn opacity/colour is multiplied by the parent's drawn value.
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    [[nodiscard]] bool isCascadeColorEnabled() const { return m_cascadeColor; }
    /// The opacity the node is drawn with after cascading.
    [[nodiscard]] uint8_t getDisplayedOpacity() const;
    [[nodiscard]] Color3B getDisplayedColor() const;

    // --- identity and order -------------------------------------------------------
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    [[nodiscard]] const std::string& getName() const { return m_name; }
    /// Sets the drawing order among siblings; the node goes after siblings of the
    /// same z, as if it had just arrived.
    void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return m_localZOrder; }
    /// Sets an order that applies across the whole scene, before local order.
    void setGlobalZOrder(float z) { m_globalZOrder = z; }
    [[nodiscard]] float getGlobalZOrder() const { return m_globalZOrder; }
    [[nodiscard]] uint64_t getOrderOfArrival() const { return m_orderOfArrival; }
    void setUserData(void* data) { m_userData = data; }
    [[nodiscard]] void* getUserData() const { return m_userData; }

    // --- children --------------------------------------------------------------------
    /// Adds a child (retaining it) at its current local z. A null child, one
    /// that already has a parent, or this node or one of its ancestors is
    /// refused with a log line.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    /// Removes the child; with cleanup its actions, callbacks and listeners end.
    /// The release is deferred to the end of the frame.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    /// Children in the order they were added.
    [[nodiscard]] const std::vector<Node*>& getChildren() const { return m_children; }
    /// Children in drawing order: local z, then order of arrival. Sorted again
    /// only after a child was added, removed or given a new local z; the list
    /// is valid until then.
    [[nodiscard]] const std::vector<Node*>& getSortedChildren() const;
    [[nodiscard]] size_t getChildrenCount() const { return m_children.size(); }
    [[nodiscard]] Node* getParent() const { return m_parent; }
    /// The scene this node belongs to, or null.
    [[nodiscard]] Scene* getScene() const;

    // --- transforms ------------------------------------------------------------------
    [[nodiscard]] const AffineTransform& getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    /// The box of the transformed content rectangle in the parent's space,
    /// whatever the visibility or opacity.
    [[nodiscard]] Rect getBoundingBox() const;
    /// Converts a point from world (scene) space into this node's space. Through
    /// a singular transform (a scale-0 ancestor) it returns a far-away point that
    /// no box in the game contains.
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    /// Like convertToNodeSpace, relative to the anchor point.
    [[nodiscard]] Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;

    // --- life cycle -------------------------------------------------------------------
    /// Called when the node joins a running scene (after its parent).
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    /// Called when the node leaves a running scene.
    virtual void onExit();
    /// Ends every action, scheduled callback and listener of the node and its children.
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return m_running; }
    /// Pauses the node's actions and scheduled callbacks (its listeners too).
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const { return m_paused; }

    // --- actions ----------------------------------------------------------------------
    /// Starts the action on this node and returns it. A null action is ignored.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] size_t getNumberOfRunningActions() const;

    // --- scheduling -------------------------------------------------------------------
    /// Calls the virtual update(seconds) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Every frame calls this node's `update`; override it.
    virtual void update(float seconds);

    /// Schedules a callback under `key` (see Scheduler::schedule).
    void schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay, const ScheduleKey& key);
    void schedule(ScheduleCallback callback, float interval, const ScheduleKey& key);
    void scheduleOnce(ScheduleCallback callback, float delay, const ScheduleKey& key);
    void unschedule(const ScheduleKey& key);
    [[nodiscard]] bool isScheduled(const ScheduleKey& key) const;
    void unscheduleAllCallbacks();

    /// Member-function forms: the method itself is the key, so scheduling the same
    /// method again replaces its pending call.
    template <typename T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = Scheduler::kRepeatForever,
                  float delay = 0) {
        const ScheduleKey key = keyOfMethod(method);
        schedule(methodCall(static_cast<T*>(this), method, key), interval, repeat, delay, key);
    }
    template <typename T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        const ScheduleKey key = keyOfMethod(method);
        scheduleOnce(methodCall(static_cast<T*>(this), method, key), delay, key);
    }
    template <typename T>
    void unschedule(void (T::*method)(float)) {
        unschedule(keyOfMethod(method));
    }
    template <typename T>
    [[nodiscard]] bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(keyOfMethod(method));
    }
    /// A callback that calls `method` on `self`. The method pointer is kept
    /// once per method (the first time it is scheduled), so the callback holds
    /// two pointers and fits in the function's own buffer: scheduling a method
    /// again in a steady frame allocates nothing.
    template <typename T>
    static ScheduleCallback methodCall(T* self, void (T::*method)(float), const ScheduleKey& key) {
        using Method = void (T::*)(float);
        static std::map<ScheduleKey, Method, std::less<>> methods;
        auto it = methods.find(key);
        if (it == methods.end()) {
            it = methods.emplace(key, method).first;
        }
        const Method* stored = &it->second;
        return [self, stored](float dt) { (self->*(*stored))(dt); };
    }

    // --- engine services -------------------------------------------------------------
    [[nodiscard]] EventDispatcher* getEventDispatcher() const;
    [[nodiscard]] Scheduler* getScheduler() const;

protected:
    Node();
    /// Hook for subclasses whose drawn look depends on transform changes:
    /// called when the transform becomes out of date, once until it is next
    /// worked out (a node moved every frame and never drawn calls it once).
    virtual void onTransformChanged() {}
    void markTransformDirty() {
        if (!m_transformDirty) {
            m_transformDirty = true;
            onTransformChanged();
        }
    }

private:
    // What every frame's action step reads or writes (the flags it checks, the
    // position) sits first, in the object's first cache line with the scale
    // and the opacity.
    mutable bool m_transformDirty = true;

protected:
    bool m_running = false;
    bool m_paused = false;
    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    Vec2 m_rotation3D;
    float m_skewX = 0;
    float m_skewY = 0;
    bool m_ignoreAnchorPointForPosition = false;

    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    int m_tag = kInvalidTag;
    std::string m_name;
    int m_localZOrder = 0;
    float m_globalZOrder = 0;
    uint64_t m_orderOfArrival = 0;
    void* m_userData = nullptr;

    std::vector<Node*> m_children;
    Node* m_parent = nullptr;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    static bool finite(float value, const char* what);
    // Write the log line for a position or a scale that is not finite.
    static void refusePosition(Vec2 position);
    static void refuseScale(float scaleX, float scaleY);

    mutable AffineTransform m_transform;
    mutable std::vector<Node*> m_sortedChildren;
    mutable bool m_childOrderDirty = false;
};

}  // namespace engine
