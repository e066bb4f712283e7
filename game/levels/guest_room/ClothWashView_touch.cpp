// The washing machine's three touch handlers and the pieces every step shares.
// The touch-began handler tries its blocks in a fixed order; each block acts
// only while its own markers say its step is due, and a block that acts lets
// the later ones test the same touch, except a pick, which ends the handler.
// The moved and ended handlers continue the drag the began handler started:
// they carry the picked thing and test its drop, or send it home on let-go.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/ClothWashView_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace cloth_wash;

// The touch-began blocks, in the order they are tried.
const ClothWashView::BeganBlock ClothWashView::kBeganBlocks[] = {
    {&CWV::doorOpened},  {&CWV::clothPicked}, {&CWV::doorShut},     {&CWV::drawerOpened}, {&CWV::toolPicked},
    {&CWV::spoonPicked}, {&CWV::drawerShut},  {&CWV::powerPressed}, {&CWV::knobTurned},
};

// What a move carries and what a let-go sends home, in the order they are tried.
const ClothWashView::DragBlock ClothWashView::kMovedBlocks[] = {
    {&CWV::carriesDirtyCloth, &CWV::carryDirtyCloth},
    {&CWV::carriesBottle, &CWV::carryBottle},
    {&CWV::carriesSpoon, &CWV::carrySpoon},
    {&CWV::carriesCleanCloth, &CWV::carryCleanCloth},
};
const ClothWashView::DragBlock ClothWashView::kEndedBlocks[] = {
    {&CWV::carriesDirtyCloth, &CWV::releaseDirtyCloth},
    {&CWV::carriesCleanCloth, &CWV::releaseCleanCloth},
    {&CWV::carriesBottle, &CWV::releaseBottle},
    {&CWV::carriesSpoon, &CWV::releaseSpoon},
};

bool ClothWashView::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    if (touchLock != 0) {
        return true;
    }
    // The blocks are tried in order until one ends the handler.
    std::ranges::any_of(kBeganBlocks, [this](const BeganBlock& row) { return (this->*row.block)(); });
    dragFinger.began(touch, touchLock == 1);
    return true;
}

void ClothWashView::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!dragFinger.follows(touch, touchLock == 1, this, touchPoint)) {
        return;
    }
    for (const DragBlock& row : kMovedBlocks) {
        if ((this->*row.applies)()) {
            (this->*row.block)();
        }
    }
}

void ClothWashView::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (!dragFinger.follows(touch, touchLock == 1, this, touchPoint)) {
        return;
    }
    // The drag this touch held is over: a later touch with the same id, begun
    // while the machine is locked, carries and drops nothing.
    dragFinger.letGo();
    for (const DragBlock& row : kEndedBlocks) {
        if ((this->*row.applies)()) {
            (this->*row.block)();
        }
    }
}

bool ClothWashView::touched(const engine::Node* node) const { return node->getBoundingBox().containsPoint(touchPoint); }

void ClothWashView::startTapStep(const engine::Vec2& burstAt, float burstDelay) {
    sound::play("button_touch.mp3");
    touchLock = 1;
    Hand_CWV_View->HideHand();
    Hand_CWV_View->Particle(burstAt, 1, burstDelay, "clean.plist");
}

void ClothWashView::unlockAfter(float seconds) { scheduleOnce(&ClothWashView::touchmanage, seconds); }

void ClothWashView::slideIn(engine::Sprite* node, float after, float seconds) {
    node->runAction(slide::after(after, -kParkOffset, seconds));
}

void ClothWashView::slideOut(engine::Sprite* node, float after, float seconds) {
    node->runAction(slide::after(after, kParkOffset, seconds));
}

void ClothWashView::hideAllArrows() {
    for (int i = 1; i <= kArrowsToHide; ++i) {
        Hand_CWV_View->HideArrow2(i);
    }
}

engine::Sprite* ClothWashView::pieceInHand() const {
    return pieceNo >= 1 && pieceNo <= kClothes ? cloth[static_cast<size_t>(pieceNo)] : nullptr;
}

bool ClothWashView::pickCloth(int k, int carriedTag, int arrow) {
    if (k < 1 || k > kClothes) {
        return false;
    }
    engine::Sprite* piece = cloth[static_cast<size_t>(k)];
    sound::play("button_touch.mp3");
    touchLock = 1;
    Hand_CWV_View->HideHand();
    pieceNo = k;
    piece->setTag(carriedTag);
    piece->setLocalZOrder(kCarriedZ);
    toolHome = piece->getPosition();
    ArrowHand(arrow);
    return true;
}

int ClothWashView::clothUnderFinger(int tag) const {
    for (int k = 1; k <= kClothes; ++k) {
        const engine::Sprite* piece = cloth[static_cast<size_t>(k)];
        if (piece->getTag() == tag && touched(piece)) {
            return k;
        }
    }
    return 0;
}
