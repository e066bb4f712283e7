/*
 * Builds window-sized layers that scale and rotate about their centre, and links a layer's key
 * handling to the event dispatcher through a listener that forwards to the virtual key hooks.
 */
#include "engine/nodes/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

Layer* Layer::create() {
    auto* layer = new Layer();
    layer->autorelease();
    return layer;
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == isKeypadEnabled()) {
        return;
    }
    EventDispatcher* dispatcher = getEventDispatcher();
    // Getting here with false means the listener exists and is registered, so the pointer handed
    // over is not null.
    if (!enabled) {
        dispatcher->removeEventListener(m_keyboardListener.get());
        m_keyboardListener = nullptr;
        return;
    }
    m_keyboardListener = EventListenerKeyboard::create();
    m_keyboardListener->onKeyPressed = [this](KeyCode code, Event* event) { onKeyPressed(code, event); };
    m_keyboardListener->onKeyReleased = [this](KeyCode code, Event* event) { onKeyReleased(code, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_keyboardListener.get(), this);
}

void Layer::onKeyPressed(KeyCode /*code*/, Event* /*event*/) {}
void Layer::onKeyReleased(KeyCode /*code*/, Event* /*event*/) {}

LayerColor* LayerColor::create(Color4B color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* layer = new LayerColor();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    // Replaces the window size set by the base constructor. A negative or non-finite size is
    // refused, which leaves the layer as big as the window. The colour's alpha has become the
    // opacity above.
    layer->setContentSize({width, height});
    layer->autorelease();
    return layer;
}

}  // namespace engine
