// The key board's set-up and key handler, and the bar methods that nothing calls.
#include "game/levels/reception/KeymatchingView.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/reception/KeymatchingView_data.h"
#include "game/levels/reception/ReceptionScenes.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/SoundAction.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/viewScale.h"

using namespace keyboard;

engine::Scene* KeymatchingView::createScene() { return sceneHolding(create()); }

KeymatchingView* KeymatchingView::create() { return initOrDelete(new KeymatchingView()); }

bool KeymatchingView::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    Hand_KeymatchingView_View = Hand_Indication::create();
    addChild(Hand_KeymatchingView_View, 10);
    coin_KeymatchingView_View = coin_panal::create();
    addChild(coin_KeymatchingView_View, 10);
    coin_KeymatchingView_View->levelButton->setPosition(layout::at(kButtonsParked));
    coin_KeymatchingView_View->moreGamesButton->setPosition(layout::at(kButtonsParked));

    wallBackdrop = layout::addSprite(this, "zoom_wall_bgpwz.png", {512, 384});
    // Index 0 is filled with null so that key number k, its slot and its entries in kSlotPoints
    // and kKeyPoints share the same index.
    keySlot.assign(1, nullptr);
    keySprite.assign(1, nullptr);
    // The slots are added in a loop of their own before the keys, because siblings of equal
    // z-order draw in the order they were added: a dragged key then passes in front of the slots.
    for (int k = 1; k <= kKeys; ++k) {
        keySlot.push_back(layout::addSprite(this, layout::numbered("key_%d_sdpwz.png", k), kSlotPoints[k]));
    }
    for (int k = 1; k <= kKeys; ++k) {
        keySprite.push_back(layout::addSprite(this, layout::numbered("key_%dpwz.png", k), kKeyPoints[k]));
    }

    barTimer = reception::addDeskBar(this, &barFrame);

    viewScale(this);
    StoreiconadX = 2000;
    StoreiconadY = 2000;

    reception::listenToHandlers(this);
    setKeypadEnabled(true);

    startHint(kFirstHintRotation);
    return true;
}

// The path starts just above key 3, which lies at about (101, 131), and ends just above slot 3 at
// about (351, 445). init passes the turned rotation; onTouchEnded passes 0 when it brings the hint
// back.
void KeymatchingView::startHint(int rotation) {
    Hand_KeymatchingView_View->OneWayMove(layout::at(kHintFrom), layout::at(kHintTo), rotation, 0, 1, -1);
}

// Which key was released makes no difference. A nonzero open_check drops the release before the
// pop-up is opened.
void KeymatchingView::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    if (open_check != 0) {
        return;
    }
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}

// Ends the touch lock. placeKey schedules it 1 s after a placement and onTouchEnded 0.6 s after a
// miss; until it runs, onTouchBegan picks nothing up.
void KeymatchingView::touchmanage(float /*seconds*/) { dragState = 0; }

// Needs the barFrame that init gets from addDeskBar, so it must not run before init.
void KeymatchingView::progressbar_Come(float /*seconds*/) { reception::slideDeskBarIn(barFrame); }

void KeymatchingView::progressbar_go(float /*seconds*/) { reception::slideDeskBarOut(barFrame, barTimer); }

void KeymatchingView::ToolCome(int /*type*/) {}

void KeymatchingView::ToolOut(int /*type*/) {}
