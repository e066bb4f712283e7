// The pause and exit pop-up. While it is shown the game is paused, the top
// banner is swapped for the rectangle banner and the icon ad is hidden. Yes
// leaves for the level select with an interstitial, no returns to the level,
// more opens the more-apps page. Its full-screen background button swallows
// every touch over the whole window, so nothing reaches the scene beneath.
//
// The pause belongs to the pop-up: whatever ends it (yes, no, or the pop-up
// leaving the running scene with its scene, replaced, popped or pushed over)
// resumes the director, the music and the effects once and clears
// `open_check`.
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
    /// already shown or a scene change is on its way, pause effects, music and
    /// the director, build the pop-up and add it to `parent`. Touches already
    /// down end as cancelled. If it cannot be built the game is resumed.
    /// Returns the pop-up, or null when none was opened.
    static Exit_PopUp_Ad_View* open(engine::Node* parent, Placement placement);

    bool init() override;
    /// Leaving the running scene while shown ends the pause it holds.
    void onExit() override;
    /// True from the set-up until yes, no or leaving the scene ends it.
    [[nodiscard]] bool isShown() const { return m_shown; }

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
    // Clears `open_check` and, when this pop-up paused the game, resumes the
    // director, the effects and the music, in the order the caller's path needs.
    enum class ResumeOrder { DirectorFirst, AudioFirst };
    void endPause(ResumeOrder order);

    engine::Size m_winSize;
    bool m_shown = false;
    bool m_holdsPause = false;
};
