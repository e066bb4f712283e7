// A full-window node that game scenes derive from. Its position places its
// bottom-left corner (the anchor is ignored for position) while scale and
// rotation pivot about the anchor, the centre by default: a layer scaled from 0
// grows from the screen centre, and one anchored at its bottom centre squeezes
// towards the bottom edge.
//
// A layer can switch on key handling: it then receives key presses and releases
// in its virtual onKeyPressed / onKeyReleased.
#pragma once

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    [[nodiscard]] NodeKind kind() const override { return NodeKind::Layer; }

    /// Set-up hook of game layers; returns false when the layer cannot be built.
    virtual bool init() { return true; }

    /// Turns key handling on or off (off by default). While on, key events reach
    /// onKeyPressed and onKeyReleased.
    void setKeypadEnabled(bool enabled);
    /// True while the layer's key listener is registered (a cleanup of the
    /// layer takes it away; switching on again makes a new one).
    [[nodiscard]] bool isKeypadEnabled() const { return m_keyboardListener && m_keyboardListener->isRegistered(); }
    virtual void onKeyPressed(KeyCode code, Event* event);
    virtual void onKeyReleased(KeyCode code, Event* event);

protected:
    Layer();

private:
    RefPtr<EventListenerKeyboard> m_keyboardListener;
};

/// A layer filled with one colour (a dimming curtain, a plain background).
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    [[nodiscard]] NodeKind kind() const override { return NodeKind::LayerColor; }

protected:
    LayerColor() = default;
};

}  // namespace engine
