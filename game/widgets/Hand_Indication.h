// The tutorial-hand layer most scenes carry: "Hand_Indication.png" hand and
// arrow, fifteen "Round_indication.png" markers rotated 50°, the hand rotated
// -50° and anchored near its tip at (0.5, 0.1).
#pragma once

#include "game/widgets/TutorialHandLayer.h"

class Hand_Indication : public TutorialHandLayer {
public:
    static Hand_Indication* create();
    ~Hand_Indication() override;

protected:
    Hand_Indication();
};
