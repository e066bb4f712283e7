/*
 * Sets up a bare screen that shows a level's name, and answers a released key with the exit
 * pop-up.
 */
#include "game/levels/PlaceholderLevel.h"

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "game/ads/Vantiro.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/viewScale.h"

bool PlaceholderLevel::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    if (m_squeezed) {
        viewScale(this);
    }
    // For classes declared through the header's macros, the text is the class name itself, made by
    // the preprocessor's # operator.
    engine::Label* title = engine::Label::createWithTTF(m_levelName, "arial.ttf", 48);
    title->setPosition(design::point(512, 384));
    addChild(title);
    setKeypadEnabled(true);
    return true;
}

void PlaceholderLevel::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}
