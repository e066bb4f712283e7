// The pause and exit pop-up. While it is shown the game is paused, the top
// banner is swapped for the rectangle banner and the icon ad is hidden. Yes
// leaves for the level select with an interstitial, no returns to the level,
// more opens the more-apps page. Its full-screen background button swallows
// every touch on its picture, so nothing reaches the scene beneath.
#pragma once

#include "engine/core/Math.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Button.h"

class Exit_PopUp_Ad_View : public engine::Layer {
public:
    /// How the opener adds the pop-up to its layer.
    enum class Placement {
        Z100,             // as a child at z 100
        GlobalOrder1000,  // at z 0, then global drawing order 1000
    };

    /// Builds a pop-up (set-up run), or null when the set-up fails.
    static Exit_PopUp_Ad_View* create();
    /// The procedure every back key and level button follows: unless a pop-up is
    /// already shown, pause effects, music and the director, build the pop-up
    /// and add it to `parent`. If it cannot be built the game is resumed.
    /// Returns the pop-up, or null when none was opened.
    static Exit_PopUp_Ad_View* open(engine::Node* parent, Placement placement);

    bool init() override;

    void Yes_touchEvent(engine::Ref* sender, engine::ui::Button::TouchEventType type);
    void No_touchEvent(engine::Ref* sender, engine::ui::Button::TouchEventType type);
    void More_touchEvent(engine::Ref* sender, engine::ui::Button::TouchEventType type);

    engine::ui::Button* background = nullptr;
    engine::ui::Button* panel = nullptr;
    engine::ui::Button* yes = nullptr;
    engine::ui::Button* no = nullptr;
    engine::ui::Button* more = nullptr;
    engine::Vec2 touchPoint;

protected:
    Exit_PopUp_Ad_View() = default;

private:
    engine::Size m_winSize;
};
