// The second tutorial-hand layer (guest-room cleaning and its washing machine):
// one picture "vimor_Hand_Indication.png" for everything, anchored at (0.5, 0.9)
// and not rotated, twenty arrows whose opacity the arrow operations also set,
// and a tap hint of its own.
#pragma once

#include "game/widgets/TutorialHandLayer.h"

class vimor_Hand_Indication : public TutorialHandLayer {
public:
    static vimor_Hand_Indication* create();
    ~vimor_Hand_Indication() override;

    /// Also makes the arrow opaque before it bounces.
    void Arrow2Indi(engine::Vec2 point, float delay, float scale, int repeat, int arrowNumber) override;
    /// Also makes the arrow transparent.
    void HideArrow2(int arrowNumber) override;
    /// Tap hint: after `delay` the hand shows at `point` and pulses between
    /// `scale` - 0.1 and `scale`, `repeat` times (-1: until hidden).
    void TapEffect(engine::Vec2 point, float delay, float scale, int repeat, int rotation);

protected:
    vimor_Hand_Indication();
};
