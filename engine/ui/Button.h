// A tappable picture: the game's widget buttons (play, next, yes/no, the dim
// background of a pop-up). It shows one of three pictures (normal, pressed,
// disabled), reports every touch it takes to one callback as began, moved,
// ended or cancelled, and swells a little while a finger holds it.
//
// A button owns its pictures (through the texture cache, so a missing one is a
// placeholder like a sprite's) and one one-by-one touch listener, registered on
// the button's node with scene-graph priority when it enters a scene and
// removed when it is cleaned up. The listener claims a touch only when it lands
// inside the button's content rectangle in the button's own space, while the
// button and all its ancestors are visible and the button is enabled, and then
// swallows it; a second finger landing on a held button is swallowed too but
// reports nothing (the button follows its first finger). Buttons of a scene that is not running (a pushed-over one) get
// nothing: the dispatcher only asks listeners of the running scene.
//
// The content size is the normal picture's; the pressed and disabled pictures
// are drawn in the same box. Tests find a button by its normal picture.
#pragma once

#include <array>

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/nodes/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Texture;
class Touch;
}  // namespace engine

namespace engine::ui {

class Button : public Node {
public:
    /// What happened to the touch the button holds. ENDED only when the finger
    /// is lifted inside the button; lifted outside (or taken away by the
    /// system) gives CANCELED.
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    /// The zoom factor a pressed button is scaled by.
    static constexpr float kDefaultZoomScale = 1.1f;

    /// A button showing `normalPicture`; `pressedPicture` while held and
    /// `disabledPicture` while disabled (an empty name shows the normal
    /// picture instead). Never null: missing pictures give placeholders.
    static Button* create(const std::string& normalPicture, const std::string& pressedPicture = "",
                          const std::string& disabledPicture = "");
    ~Button() override;

    [[nodiscard]] NodeKind kind() const override { return NodeKind::Button; }
    /// The normal picture's name, whatever the button shows now.
    [[nodiscard]] std::string pictureName() const override { return m_normalPicture; }

    /// Replaces all three pictures (empty names: as in create). The content
    /// size becomes the new normal picture's.
    void loadTextures(const std::string& normalPicture, const std::string& pressedPicture = "",
                      const std::string& disabledPicture = "");
    [[nodiscard]] const std::string& getNormalPicture() const { return m_normalPicture; }
    [[nodiscard]] const std::string& getPressedPicture() const { return m_pressedPicture; }
    [[nodiscard]] const std::string& getDisabledPicture() const { return m_disabledPicture; }

    /// The picture to draw now (disabled, pressed or normal) and its name; for
    /// renderers and tests.
    [[nodiscard]] Texture* getShownTexture() const;
    [[nodiscard]] const std::string& getShownPicture() const;
    /// The normal, pressed and disabled pictures (null where there is none).
    [[nodiscard]] std::array<Texture*, 3> getTextures() const {
        return {m_normalTexture.get(), m_pressedTexture.get(), m_disabledTexture.get()};
    }

    /// Sets the one touch callback; replaces the previous one. Default none.
    void addTouchEventListener(TouchCallback callback) { m_callback = std::move(callback); }

    /// A disabled button shows its disabled picture and takes no touches.
    /// Disabling a held button lets it go (it shrinks back; its touch ends as
    /// CANCELED). Default enabled.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    /// A button that is not touch-enabled keeps its look but takes no touches.
    /// Default on.
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }

    /// Sets the factor the button's scale is multiplied by while it is held;
    /// replaces the previous one. Default 1.1. Values that are not finite or
    /// not above 0 are refused with a log line.
    void setZoomScale(float factor);
    [[nodiscard]] float getZoomScale() const { return m_zoomScale; }
    /// Turns the zoom on press on or off. Default on.
    void setPressedActionEnabled(bool enabled);
    [[nodiscard]] bool isPressedActionEnabled() const { return m_pressedActionEnabled; }

    /// Sets the caption drawn over the picture; replaces the previous one. Default empty.
    void setTitleText(const std::string& text) { m_titleText = text; }
    [[nodiscard]] const std::string& getTitleText() const { return m_titleText; }

    /// True while a finger holds the button inside its box (the pressed look).
    [[nodiscard]] bool isHighlighted() const { return m_highlighted; }
    /// True when `worldPoint` (a design point) lies inside the button's content
    /// rectangle, edges included, in the button's own space.
    [[nodiscard]] bool hitTest(Vec2 worldPoint) const;
    /// True when the button and every ancestor are visible.
    [[nodiscard]] bool isVisibleWithAncestors() const;

    void onEnter() override;
    /// Leaving the scene lets go of a held touch without a callback (the
    /// director forgets live touches when scenes change).
    void onExit() override;

protected:
    Button();

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch, bool cancelled);
    void setHighlighted(bool highlighted);
    void fire(TouchEventType type);
    static RefPtr<Texture> pictureOrNone(const std::string& name);

    std::string m_normalPicture;
    std::string m_pressedPicture;
    std::string m_disabledPicture;
    RefPtr<Texture> m_normalTexture;
    RefPtr<Texture> m_pressedTexture;
    RefPtr<Texture> m_disabledTexture;
    RefPtr<EventListenerTouchOneByOne> m_listener;
    TouchCallback m_callback;
    std::string m_titleText;

    bool m_enabled = true;
    bool m_touchEnabled = true;
    bool m_pressedActionEnabled = true;
    float m_zoomScale = kDefaultZoomScale;
    bool m_highlighted = false;
    // The scale the button had before a press swelled it, restored on release.
    bool m_zoomed = false;
    float m_scaleXBeforeZoom = 1;
    float m_scaleYBeforeZoom = 1;
    // The id of the touch the button holds; -1 when none.
    int m_touchId = -1;
};

}  // namespace engine::ui
