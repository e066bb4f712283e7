// The few lines every scene and widget of the game repeats: running the set-up
// hook of a freshly made layer and handing it to reference counting, wrapping
// a layer in a scene, and registering the usual one-by-one touch listener.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"

/// Runs `node`'s set-up hook; on success hands it to reference counting and
/// returns it, on failure deletes it and returns null.
template <typename T>
T* initOrDelete(T* node) {
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

/// A new scene holding `layer` as its only child (an empty scene for null).
inline engine::Scene* sceneHolding(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

/// Registers a one-by-one touch listener on `node` with scene-graph priority.
/// Every touch point is converted to the node's space and stored in `*point`;
/// `began` gets it and answers whether to claim the touch; moves and ends only
/// record it.
inline engine::EventListenerTouchOneByOne* listenToTouches(engine::Node* node, bool swallow, engine::Vec2* point,
                                                           std::function<bool(engine::Vec2)> began) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [node, point, began = std::move(began)](engine::Touch* touch, engine::Event*) {
        *point = node->convertToNodeSpace(touch->getLocation());
        return began ? began(*point) : true;
    };
    auto record = [node, point](engine::Touch* touch, engine::Event*) {
        *point = node->convertToNodeSpace(touch->getLocation());
    };
    listener->onTouchMoved = record;
    listener->onTouchEnded = record;
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

/// Registers a one-by-one touch listener on `layer` with scene-graph priority
/// that hands each touch to the layer's member functions `began` (which
/// answers whether to claim it), `moved` and `ended`. A touch the system
/// cancels (the exit pop-up opening under a finger, say) goes to `ended` too:
/// whatever the finger held is let go as on a lift, never left in the air. It
/// swallows the touches it claims only when `swallow` is true.
template <typename T, typename Began, typename Moved, typename Ended>
engine::EventListenerTouchOneByOne* listenWithHandlers(T* layer, bool swallow, Began began, Moved moved, Ended ended) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [layer, began](engine::Touch* touch, engine::Event* event) {
        return (layer->*began)(touch, event);
    };
    listener->onTouchMoved = [layer, moved](engine::Touch* touch, engine::Event* event) {
        (layer->*moved)(touch, event);
    };
    listener->onTouchEnded = [layer, ended](engine::Touch* touch, engine::Event* event) {
        (layer->*ended)(touch, event);
    };
    listener->onTouchCancelled = listener->onTouchEnded;
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    return listener;
}

/// Registers a one-by-one touch listener on `layer` with scene-graph priority
/// that hands each touch to the layer's own onTouchBegan (which answers
/// whether to claim it), onTouchMoved and onTouchEnded. It swallows the
/// touches it claims only when `swallow` is true (default false).
template <typename T>
engine::EventListenerTouchOneByOne* listenWithOwnHandlers(T* layer, bool swallow = false) {
    return listenWithHandlers(layer, swallow, &T::onTouchBegan, &T::onTouchMoved, &T::onTouchEnded);
}
