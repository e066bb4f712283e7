/*
 * Follows one finger from touch-down to release and turns it into callbacks and a pressed look.
 * touchBegan stores the touch's id, and moves or ends with another id are ignored until touchEnded
 * or onExit clears it. setHighlighted saves the scale before swelling the button, and that saved
 * scale is what gets restored later. The touch handlers update the state before they call fire(),
 * so a callback sees the new state.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureCache.h"

namespace engine::ui {

Button::Button() { setAnchorPoint({0.5f, 0.5f}); }

Button::~Button() = default;

Button* Button::create(const std::string& normalPicture, const std::string& pressedPicture,
                       const std::string& disabledPicture) {
    auto* button = new Button();
    button->loadTextures(normalPicture, pressedPicture, disabledPicture);

    // One listener for the button's whole life; onEnter registers it again
    // after a cleanup took it away.
    button->m_listener = EventListenerTouchOneByOne::create();
    button->m_listener->setSwallowTouches(true);
    // The lambdas hold a bare pointer: a counted one would make the button and its listener keep
    // each other alive.
    button->m_listener->onTouchBegan = [button](Touch* touch, Event*) { return button->touchBegan(touch); };
    button->m_listener->onTouchMoved = [button](Touch* touch, Event*) { button->touchMoved(touch); };
    button->m_listener->onTouchEnded = [button](Touch* touch, Event*) { button->touchEnded(touch, false); };
    button->m_listener->onTouchCancelled = [button](Touch* touch, Event*) { button->touchEnded(touch, true); };

    button->autorelease();
    return button;
}

RefPtr<Texture> Button::pictureOrNone(const std::string& name) {
    // Null marks a picture that was not given, which getShownTexture() relies on to fall back to
    // the normal one.
    if (name.empty()) {
        return {};
    }
    return Director::getInstance()->getTextureCache()->addImage(name);
}

void Button::loadTextures(const std::string& normalPicture, const std::string& pressedPicture,
                          const std::string& disabledPicture) {
    m_normalPicture = normalPicture;
    m_pressedPicture = pressedPicture;
    m_disabledPicture = disabledPicture;
    m_normalTexture = pictureOrNone(normalPicture);
    m_pressedTexture = pictureOrNone(pressedPicture);
    m_disabledTexture = pictureOrNone(disabledPicture);
    setContentSize(m_normalTexture ? m_normalTexture->getContentSize() : Size());
}

Texture* Button::getShownTexture() const {
    if (!m_enabled && m_disabledTexture) {
        return m_disabledTexture.get();
    }
    if (m_highlighted && m_pressedTexture) {
        return m_pressedTexture.get();
    }
    return m_normalTexture.get();
}

// Makes the same choices as getShownTexture(), testing the textures and not the names; change both
// together so that name and picture agree.
const std::string& Button::getShownPicture() const {
    if (!m_enabled && m_disabledTexture) {
        return m_disabledPicture;
    }
    if (m_highlighted && m_pressedTexture) {
        return m_pressedPicture;
    }
    return m_normalPicture;
}

void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) {
        // The touch id is kept, so the finger's later moves and its end are still reported. If the
        // button is enabled again before the finger lifts, a release inside counts as ENDED.
        setHighlighted(false);
    }
}

void Button::setZoomScale(float factor) {
    if (!std::isfinite(factor) || factor <= 0) {
        log("Button: zoom scale %f refused", static_cast<double>(factor));
        return;
    }
    // Read when the button is next highlighted; one that is already swollen keeps its present
    // size.
    m_zoomScale = factor;
}

void Button::setPressedActionEnabled(bool enabled) {
    m_pressedActionEnabled = enabled;
    // Only the scale goes back; a held button stays highlighted and keeps its pressed picture.
    if (!enabled && m_zoomed) {
        setScale(m_scaleXBeforeZoom, m_scaleYBeforeZoom);
        m_zoomed = false;
    }
}

bool Button::isVisibleWithAncestors() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// The point passes through the node's transform, so the swelling counts: a button 100 wide at
// scale 1 answers over 110 points while held at 1.1, 5 more on each side. A finger that slid off
// must therefore come further in to regain the pressed look.
bool Button::hitTest(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(local);
}

void Button::onEnter() {
    Node::onEnter();
    if (m_listener && !m_listener->isRegistered()) {
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
    }
}

void Button::onExit() {
    // Without this, a button that enters a scene again would treat each new touch as a second
    // finger, swallowing it without a callback.
    m_touchId = -1;
    setHighlighted(false);
    Node::onExit();
}

void Button::setHighlighted(bool highlighted) {
    // touchMoved calls this on every move, so repeats must do nothing; otherwise the swollen scale
    // would be saved as the original and grow again, from 1.1 to 1.21.
    if (highlighted == m_highlighted) {
        return;
    }
    m_highlighted = highlighted;
    if (highlighted && m_pressedActionEnabled) {
        m_scaleXBeforeZoom = m_scaleX;
        m_scaleYBeforeZoom = m_scaleY;
        setScale(m_scaleX * m_zoomScale, m_scaleY * m_zoomScale);
        m_zoomed = true;
    } else if (!highlighted && m_zoomed) {
        setScale(m_scaleXBeforeZoom, m_scaleYBeforeZoom);
        m_zoomed = false;
    }
}

void Button::fire(TouchEventType type) {
    if (!m_callback) {
        return;
    }
    // The callback may remove this button or replace the scene; keep both the
    // button and the callback alive until it returns.
    RefPtr<Button> keep(this);
    const TouchCallback callback = m_callback;
    callback(this, type);
}

bool Button::touchBegan(Touch* touch) {
    if (!m_enabled || !m_touchEnabled || !isVisibleWithAncestors() || !hitTest(touch->getLocation())) {
        return false;
    }
    // A second finger on a held button is taken and swallowed, so it cannot
    // reach what lies beneath; the button goes on following the first one.
    if (m_touchId >= 0) {
        return true;
    }
    // Only the first finger's id is stored, so the moves and end of a second one fail the id
    // checks below.
    m_touchId = touch->getId();
    setHighlighted(true);
    fire(TouchEventType::BEGAN);
    return true;
}

void Button::touchMoved(Touch* touch) {
    if (touch->getId() != m_touchId) {
        return;
    }
    // The pressed look follows the finger: off while it is outside the button.
    setHighlighted(m_enabled && hitTest(touch->getLocation()));
    fire(TouchEventType::MOVED);
}

void Button::touchEnded(Touch* touch, bool cancelled) {
    if (touch->getId() != m_touchId) {
        return;
    }
    // Judge the release with the button as it is drawn now (swollen if held).
    const bool inside = !cancelled && m_enabled && m_touchEnabled && hitTest(touch->getLocation());
    // The button is let go before the callback runs, so a callback finds it at its normal size and
    // ready for a new touch.
    m_touchId = -1;
    setHighlighted(false);
    fire(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

}  // namespace engine::ui
