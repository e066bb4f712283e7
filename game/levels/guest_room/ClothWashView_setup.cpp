// The washing machine's set-up: the preloaded sounds, the hand and coin widgets,
// every node from the node table, the turning drum, the tool panel, the spoon,
// the bar, the banner squeeze, the icon ad and the listeners; the key handler
// that opens the exit pop-up; the hint hands; and the step read back from the
// markers.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/ads/Vantiro.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/ClothWashView_data.h"
#include "game/levels/guest_room/ClothWashView_nodes.h"
#include "game/shell/Exit_PopUp_Ad_View.h"
#include "game/widgets/DesignSpace.h"
#include "game/widgets/Layout.h"
#include "game/widgets/NodeTable.h"
#include "game/widgets/SceneSupport.h"
#include "game/widgets/Sound.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/viewScale.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace cloth_wash;

namespace {
// The hand draws one above the coin panel, and both lie above the node table's highest z, 10, so
// the machine's own sprites cannot cover them.
constexpr int kHandZ = 21;
constexpr int kCoinZ = 20;
}  // namespace

engine::Scene* ClothWashView::createScene() { return sceneHolding(create()); }

ClothWashView* ClothWashView::create() { return initOrDelete(new ClothWashView()); }

// Builds the scene with input locked. The hand widget has to exist before OneWayHand(1) runs,
// because that call uses Hand_CWV_View without a null check. Returning false reports to create()
// that the base layer failed, before anything has been added.
bool ClothWashView::init() {
    if (!Layer::init()) {
        return false;
    }
    Vantiro::removeVantiroRewardListener();
    for (const char* name : kPreloads) {
        sound::audio()->preloadEffect(name);
    }

    Hand_CWV_View = vimor_Hand_Indication::create();
    addChild(Hand_CWV_View, kHandZ);
    // The coin panel's level and more-games buttons stay where the panel puts
    // them; its next button stays parked, since the machine hands back by itself.
    coin_CWV_View = coin_panal::create();
    addChild(coin_CWV_View, kCoinZ);

    // While this is not 0, onTouchBegan returns before trying any block. touchmanage sets it back
    // to 0 after kStartLock seconds.
    touchLock = 1;
    buildNodes();
    viewScale(this);

    iconAdFrame = placeIconAd(this, cornerIconAd(kIconAdPoint));

    OneWayHand(1);
    scheduleOnce(&ClothWashView::touchmanage, kStartLock);

    listenWithOwnHandlers(this, true);
    setKeypadEnabled(true);
    return true;
}

// Walks kNodeRows from top to bottom. The group rows run their own builder and continue, so only
// the sprite, empty and drum rows reach build.place, which is handed the member pointer to fill.
void ClothWashView::buildNodes() {
    const node_table::Builder<ClothWashView, NodeRow> build(this, [](engine::Node* node, const NodeRow& row) {
        node_table::applyStart(node, row.start);
        // No row in the table gives a tag, so these nodes start at 0. The steps later write their
        // markers into the same tags, and step() reads them back.
        node->setTag(row.tag);
    });
    for (const NodeRow& row : kNodeRows) {
        switch (row.kind) {
            case NodeKind::Clothes:
                for (int k = 1; k <= kClothes; ++k) {
                    // The cloth arrays are used from index 1 while the data tables start at 0:
                    // cloth 1 takes kClothInBasket[0] and drum spot 0.
                    const Vec2 place = kClothInBasket[k - 1];
                    cloth[static_cast<size_t>(k)] =
                        layout::addSprite(this, layout::numbered("KZMU_clouth_%d.png", k),
                                          {place.x + kParkOffset, place.y}, kClothZ, design::spriteScale());
                    // Targets are the drum spots for loading. doorOpenedClean overwrites them with
                    // the basket spots for unloading.
                    clothTarget[static_cast<size_t>(k)] = layout::at(kDrumSpots[k - 1]);
                }
                continue;
            case NodeKind::Panel:
                buildPanel();
                continue;
            case NodeKind::Spoon:
                buildSpoon();
                continue;
            case NodeKind::Bar:
                buildBar();
                continue;
            case NodeKind::Sprite:
            case NodeKind::Empty:
            case NodeKind::Drum:
                break;
        }
        // An Empty row has a null picture, so it takes the create() without arguments.
        build.place(row, row.kind == NodeKind::Empty ? engine::Sprite::create() : engine::Sprite::create(row.picture),
                    row.sprite);
    }
    // Must follow the loop, since drumWater is null until its row has been placed.
    startDrum();
}

// The drum turns and animates for the scene's whole life; the wash only shows
// and hides it.
void ClothWashView::startDrum() {
    // Frames and turning are two separate endless actions, as neither would ever let a following
    // step in a sequence begin. startWash runs its show and hide sequence on this same node, so
    // stopping all the node's actions would also end the turning.
    drumWater->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::create({kDrumFrames[0], kDrumFrames[1]}, kFrameSeconds))));
    drumWater->runAction(engine::RepeatForever::create(engine::RotateBy::create(kDrumTurnSeconds, 360)));
}

// Picture, lock and tick are children of their tile, so sliding the tile moves all of them and
// their places are measured inside it. The tile arrays count from 1, like the clothes.
void ClothWashView::buildPanel() {
    for (int i = 1; i <= kTools; ++i) {
        const auto n = static_cast<size_t>(i);
        const Vec2 place = kToolSlots[n - 1];
        engine::Sprite* slot = layout::addSprite(this, "KZMU_panel_button.png", {place.x + kParkOffset, place.y}, 0,
                                                 design::spriteScale());
        slot->setTag(kSlotIdle);
        toolSlot[n] = slot;
        thumbName[n] = kThumbNames[n - 1];
        lockName[n] = kLockNames[n - 1];
        toolThumb[n] = layout::addSprite(slot, thumbName[n], kThumbInSlot);
        toolLock[n] = layout::addSprite(slot, lockName[n], kLockInSlot);
        // The bottle can be picked from the start, the powder once the bottle is used.
        toolLock[n]->setVisible(i != kBottle);
        // The tick takes the same place as the lock and starts hidden.
        toolTick[n] = layout::addSprite(slot, "right_button.png", kLockInSlot, 0, kTickScale);
        toolTick[n]->setVisible(false);
    }
}

// The powder and the stream hang on the spoon, so they move, turn and hide with it. The powder
// needs no hiding of its own here, but the stream is hidden separately so that showing the spoon
// does not show it.
void ClothWashView::buildSpoon() {
    spoon = layout::addSprite(this, "KZMU_spoon.png", kSpoonHome, kCarriedZ, design::spriteScale());
    spoon->setVisible(false);
    spoon->setRotation(kSpoonTurn);
    spoonPowder = layout::addSprite(spoon, "KZMU_spoon_powder.png", kPowderOnSpoon, kCarriedZ);
    powderStream = engine::ParticleSystem::create("powernew.plist");
    powderStream->setPosition(kStreamOnSpoon);
    powderStream->setRotation(kStreamTurn);
    powderStream->setVisible(false);
    powderStream->setLife(kStreamLife);
    spoon->addChild(powderStream, 1);
}

void ClothWashView::buildBar() { bar = layout::addRisingBar(this, layout::toolBar(kBarParked, 1), &barBack); }

// Any key opens the pop-up, since the key code is not looked at. A non-zero open_check makes the
// key do nothing.
void ClothWashView::onKeyReleased(engine::KeyCode /*code*/, engine::Event* /*event*/) {
    if (open_check != 0) {
        return;
    }
    Exit_PopUp_Ad_View::open(this, Exit_PopUp_Ad_View::Placement::Z100);
}

void ClothWashView::touchmanage(float /*seconds*/) { touchLock = 0; }

// Plays the first row of kHandHints whose n matches, and does nothing when none does. The number
// names a hint and not a step: 1 is used at the start and again once the knob is turned back, when
// step() gives 13.
void ClothWashView::OneWayHand(int n) {
    for (const HandHint& hint : kHandHints) {
        if (hint.n != n) {
            continue;
        }
        if (hint.drag) {
            Hand_CWV_View->OneWayMove(layout::at(hint.from), layout::at(hint.to), 0, hint.delay, 1, kForever);
        } else {
            Hand_CWV_View->TapEffect(layout::at(hint.from), hint.delay, 1, kForever, 0);
        }
        return;
    }
}

void ClothWashView::ArrowHand(int n) {
    for (const ArrowHint& hint : kArrowHints) {
        if (hint.n != n) {
            continue;
        }
        // For a NextTile or Drawer hint this is an offset, added below to the node's present
        // position; otherwise it is the place itself.
        engine::Vec2 point = layout::at(hint.point);
        if (hint.at == ArrowAt::NextTile) {
            const engine::Sprite* tile = nullptr;
            for (int i = 1; i <= kTools && tile == nullptr; ++i) {
                // The search ends at the first tile that still has the kUnused opacity. If tile 1
                // has changed and tile 2 has not, the arrow points at tile 2. With no such tile
                // left, no arrow is shown.
                if (toolSlot[static_cast<size_t>(i)]->getOpacity() == kUnused) {
                    tile = toolSlot[static_cast<size_t>(i)];
                }
            }
            if (tile == nullptr) {
                return;
            }
            point = tile->getPosition() + point;
        } else if (hint.at == ArrowAt::Drawer) {
            point = drawer->getPosition() + point;
        }
        // The flip has to go to the same arrow number that Arrow2Indi then shows.
        Hand_CWV_View->arrow(kArrow)->setFlippedY(true);
        Hand_CWV_View->Arrow2Indi(point, hint.delay, hint.scale, kForever, kArrow);
        return;
    }
}

void ClothWashView::ProgressBarCome() {
    bar->setPercentage(0);
    // The present y is passed back in as the target, so the bar moves sideways only.
    barBack->runAction(
        engine::EaseBackOut::create(engine::MoveTo::create(kQuickSlideSeconds, {kBarInX, barBack->getPosition().y})));
}

void ClothWashView::ProgressBarOut() {
    barBack->setOpacity(255);
    barBack->runAction(
        engine::EaseBackOut::create(engine::MoveTo::create(kQuickSlideSeconds, {kBarOutX, barBack->getPosition().y})));
}

void ClothWashView::TapSound() { sound::play("button_touch.mp3"); }

void ClothWashView::RoundIndi(int /*n*/) {}

// Works the step out from the node tags, testing the latest steps first because earlier nodes keep
// the tags they ended with. After the power press the button is kPressed and the knob kMayTurn,
// which gives 10. The values 2 and 11 are not returned.
int ClothWashView::step() const {
    // Has to come before the knob's switch: finish() leaves the knob at kUnloading, which would
    // otherwise give 14.
    if (basket->getTag() == kBasketFull) {
        return 15;
    }
    switch (knob->getTag()) {
        case kMayTurn:
            return 10;
        case kWashing:
            return 12;
        case kTurnedBack:
            return 13;
        case kUnloading:
            return 14;
        default:
            break;
    }
    if (powerButton->getTag() == kMayPress) {
        return 9;
    }
    switch (drawer->getTag()) {
        case kDrawerMayOpen:
            return 5;
        case kDrawerOpen:
            // The open drawer covers two steps under one tag, so the bottle's tile tells them
            // apart: 6 until it is marked used, then 7.
            return toolSlot[kBottle]->getTag() == kSlotUsed ? 7 : 6;
        case kDrawerFilled:
            return 8;
        default:
            break;
    }
    if (doorOpen->getTag() == kLoaded) {
        return 4;
    }
    return doorClosed->getTag() == kDoorShut ? 1 : 3;
}
