// Steps 5 to 7 of the washing machine: the drawer opens and the two-tool panel
// slides in; the bottle is carried onto the drawer and pours, which unlocks the
// powder; the powder's spoon is carried from its bag to the drawer's arrow and
// pours; then the panel slides out and the drawer waits to be closed.
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/ClothWashView_data.h"
#include "game/levels/guest_room/GuestRoomMoves.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"
#include "game/widgets/vimor_Hand_Indication.h"

using namespace cloth_wash;

namespace {
// Equal to kSlideSeconds and counted from the second tile's start, like the unlock time below, so
// the hint and the input both wait until that tile has arrived.
constexpr float kArrowAfterPanel = 1;
constexpr float kOpenAfterPanel = 1;
// Counted from the start of the pour. UnLock runs at 4 s, so touches come back 0.6 s after the
// powder's tile begins to unlock.
constexpr float kOpenAfterPour = 4.6f;
constexpr float kOpenAfterPowderPick = 1;
constexpr float kOpenAfterPanelOut = 1;
constexpr float kDrawerHintDelay = 1;

// The bottle's pour: burst, greyed tile, tick and unlock, after the pour starts.
constexpr float kPourBurstAfter = 2.2f;
// The moment the bottle is back on its tile: 2 s of pouring, 0.2 s to stand upright and 0.5 s to
// fly home. Change one of those times and this one must follow.
constexpr float kGreyTileAfter = 2.7f;
constexpr float kBottleTickAfter = 3.7f;
// The powder's pour, after the spoon reaches the drawer.
constexpr float kPowderBurstAfter = 2.2f;
// The spoon is home by then: 2 s of pouring plus the 0.5 s flight.
constexpr float kPowderTickFlies = 2.5f;
constexpr float kPowderTickAfter = 4;
// Bag and spoon leave together: the spoon pours for 2 s, flies back in 0.5 s and rests for 0.5 s,
// which makes 3 s.
constexpr float kBagLeavesAfter = 3;
constexpr float kSpoonRests = 0.5f;
constexpr float kTiltSeconds = 0.2f;

// The move first pulls back a little, then speeds to its end. Its length stays the same, so the
// sums above hold.
engine::ActionInterval* backIn(engine::ActionInterval* action) { return engine::EaseBackIn::create(action); }

constexpr const char* kTickSound = "magic_wand_success.mp3";
}  // namespace

// The marker that doorShut sets lets this act; moving it on at once makes a second tap on the
// drawer fail the test.
bool ClothWashView::drawerOpened() {
    if (drawer->getTag() != kDrawerMayOpen || !touched(drawer)) {
        return false;
    }
    startTapStep(touchPoint, 0);
    drawer->setTag(kDrawerOpen);
    drawer->setVisible(true);
    // The two tiles come 0.6 s and 0.8 s after the tap; the second opens the lock.
    schedule(&ClothWashView::ToolCome, kPanelInterval, 1, kToolComeAfter);
    return false;
}

// Runs twice per schedule call, and toolCounter tells the runs apart: 1 brings in the bottle's
// tile, 2 the powder's. The counter must stand at 0 beforehand.
void ClothWashView::ToolCome(float /*seconds*/) {
    sound::play("Pachhu_gayu.mp3");
    ++toolCounter;
    if (toolCounter < 1 || toolCounter > kTools) {
        return;
    }
    slideIn(toolSlot[static_cast<size_t>(toolCounter)], 0, kSlideSeconds);
    if (toolCounter == kTools) {
        layout::later(machineBg, kArrowAfterPanel, [this] { ArrowHand(2); });
        unlockAfter(kOpenAfterPanel);
    }
}

bool ClothWashView::toolPicked() {
    for (int i = 1; i <= kTools; ++i) {
        const auto n = static_cast<size_t>(i);
        // The lock picture is also the gate: a tile that shows it cannot be picked. That holds
        // back the powder until UnLock has run, and the bottle once it is used.
        if (!touched(toolSlot[n]) || toolLock[n]->isVisible()) {
            continue;
        }
        if (i == kBottle) {
            bottlePicked();
        } else {
            powderPicked();
        }
        break;
    }
    return false;
}

void ClothWashView::bottlePicked() {
    sound::play("button_touch.mp3");
    touchLock = 1;
    currentTool = kBottle;
    toolThumb[kBottle]->setVisible(false);
    // Must come before ArrowHand(3), which shows the same arrow sprite again over the drawer.
    Hand_CWV_View->HideArrow2(kArrow);
    bottleTool->setTexture("KZMU_wahing_bottlel_Use.png");
    bottleTool->setVisible(true);
    ArrowHand(3);
    bottleTool->setPosition(toolSlot[kBottle]->getPosition());
    // The tile's place is kept as the way back, both for a let-go and for the end of the pour.
    toolHome = bottleTool->getPosition();
    // This marker is what carriesBottle reads, so the drag starts here.
    toolSlot[kBottle]->setTag(kSlotPicked);
}

bool ClothWashView::carriesBottle() const { return toolSlot[kBottle]->getTag() == kSlotPicked; }

void ClothWashView::carryBottle() {
    bottleTool->setVisible(true);
    bottleTool->setPosition(touchPoint + kBottleRide);
    // Touching boxes are enough; the bottle need not be let go over the drawer.
    if (!bottleTool->getBoundingBox().intersectsRect(drawer->getBoundingBox())) {
        return;
    }
    sound::play("bubble_pop.mp3");
    Hand_CWV_View->HideArrow2(kArrow);
    // Ends the drag at the first contact: carriesBottle turns false, so later moves cannot start a
    // second pour and the let-go does not send the bottle home.
    toolSlot[kBottle]->setTag(kSlotUsed);
    toolSlot[kBottle]->setOpacity(kUsedUp);
    bottleTool->setPosition(layout::at(kBottlePour));
    bottleTool->runAction(
        engine::Sequence::create(engine::RotateTo::create(kPourAfter, kPourTurn), engine::Hide::create()));
    // Starts as the 0.5 s tilt ends and the carried bottle hides, so the pouring picture takes its
    // place.
    scheduleOnce(&ClothWashView::PowderBottleAnimation, kPourAfter);
}

void ClothWashView::PowderBottleAnimation(float /*seconds*/) {
    soundId = sound::audio()->playEffect("syruf_pour.mp3", true);
    bottlePour->setVisible(true);
    std::vector<std::string> frames;
    for (int i = 0; i < kPourFrames; ++i) {
        frames.emplace_back(kBottleFrames[i % 2]);
    }
    // Ten frames of 0.2 s last as long as kPourSeconds, then the picture hides. The loop holds no
    // Show, so its later rounds stay unseen.
    bottlePour->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Animate::create(engine::Animation::create(frames, kFrameSeconds)), engine::Hide::create())));
    bottleTool->runAction(
        engine::Sequence::create(engine::DelayTime::create(kPourSeconds),
                                 engine::CallFunc::create([this] { sound::audio()->stopEffect(soundId); }),
                                 engine::Show::create(), engine::RotateTo::create(kTiltSeconds, 0),
                                 backIn(engine::MoveTo::create(kReturnSeconds, toolHome)), engine::Hide::create()));
    Hand_CWV_View->Particle(drawer->getPosition(), 1, kPourBurstAfter, "clean.plist");
    show_later::show(toolThumb[kBottle], kGreyTileAfter);
    // From here toolPicked skips the bottle's tile.
    show_later::show(toolLock[kBottle], kGreyTileAfter);
    guest_room::flyBigTick(bigTick, machineBg->getPosition(), toolHome, kPourBurstAfter, kTickSound, false);
    show_later::show(toolTick[kBottle], kBottleTickAfter);
    scheduleOnce(&ClothWashView::UnLock, kUnlockAfterPour);
    unlockAfter(kOpenAfterPour);
}

void ClothWashView::UnLock(float /*seconds*/) {
    // After the bottle (1) this gives 2, the powder; after the powder it would give 3, which the
    // range test turns away before the arrays are indexed.
    const int next = currentTool + 1;
    if (next < 1 || next > kTools) {
        return;
    }
    const auto n = static_cast<size_t>(next);
    unlockBurst = guest_room::unlockSlot(this, toolSlot[n], toolLock[n], [this] { ArrowHand(2); });
}

// The bottle was let go before it touched the drawer: it flies home, and its tile turns idle so
// that it can be picked again.
void ClothWashView::releaseBottle() {
    machineBg->stopAllActions();
    sound::audio()->stopEffect(soundId);
    sound::play("return_tool.mp3");
    const auto n = static_cast<size_t>(currentTool >= 1 && currentTool <= kTools ? currentTool : kBottle);
    toolSlot[n]->setTag(kSlotIdle);
    bottleTool->runAction(
        engine::Sequence::create(backIn(engine::MoveTo::create(kReturnSeconds, toolHome)), engine::Hide::create()));
    // The tile's picture returns only when the bottle has landed, so the two do not show side by
    // side.
    toolThumb[n]->runAction(engine::Sequence::create(engine::DelayTime::create(kReturnSeconds), engine::Show::create(),
                                                     engine::CallFunc::create([this] { ArrowHand(2); })));
    hideAllArrows();
    unlockAfter(kReturnSeconds);
}

// Unlike the bottle, this pick starts no drag: it brings in the bag, and the spoon is picked by a
// touch of its own.
void ClothWashView::powderPicked() {
    sound::play("button_touch.mp3");
    touchLock = 1;
    currentTool = kPowder;
    toolThumb[kPowder]->setVisible(false);
    // The arrow over the powder's tile goes with the pick; the spoon's own
    // hints take over.
    Hand_CWV_View->HideArrow2(kArrow);
    sound::play("Pachhu_gayu.mp3");
    Hand_CWV_View->HideHand();
    powderBag->runAction(
        engine::Sequence::create(slide::by(-kParkOffset, kSlideSeconds), engine::CallFunc::create([this] {
                                     // Set when the bag has arrived, so spoonPicked refuses the
                                     // spoon while it is still sliding in.
                                     spoonState = kSpoonReady;
                                     OneWayHand(6);
                                 })));
    slideIn(bagSpoon, 0, kSlideSeconds);
    // Locks the tile against a second pick, which would slide the bag by another 500 points.
    toolLock[kPowder]->setVisible(true);
    unlockAfter(kOpenAfterPowderPick);
    bottleTool->setPosition(toolSlot[kPowder]->getPosition());
    toolHome = bottleTool->getPosition();
    toolSlot[kPowder]->setTag(kSlotPicked);
}

bool ClothWashView::spoonPicked() {
    if (spoonState != kSpoonReady || !touched(spoon)) {
        return false;
    }
    sound::play("button_touch.mp3");
    touchLock = 1;
    spoonState = kSpoonHeld;
    Hand_CWV_View->HideHand();
    ArrowHand(3);
    // Two spoons take turns: bagSpoon is the one at rest with the bag, spoon the one that is
    // carried. releaseSpoon swaps them back.
    spoon->setVisible(true);
    bagSpoon->setVisible(false);
    // Replaces the tile's place stored by powderPicked; pourPowder sends the spoon back here.
    toolHome = spoon->getPosition();
    return false;
}

bool ClothWashView::carriesSpoon() const { return spoonState == kSpoonHeld; }

void ClothWashView::carrySpoon() {
    spoon->setPosition(touchPoint + kSpoonRide);
    // The spoon pours where the arrow over the drawer stands; the hint layer
    // stands at the scene's origin, so its boxes are in the scene's space.
    const engine::Sprite* target = Hand_CWV_View->arrow(kArrow);
    if (target != nullptr && spoon->getBoundingBox().intersectsRect(target->getBoundingBox())) {
        pourPowder();
    }
}

// Leaves input locked: the second ToolOut call, at 4.5 s, opens it 1 s later. The new spoonState
// stops both the carrying and the let-go.
void ClothWashView::pourPowder() {
    soundId = sound::play("maker_pouring_powder.mp3");
    Hand_CWV_View->HideArrow2(kArrow);
    spoonState = kPowderPoured;
    spoon->setPosition(layout::at(kSpoonPour));
    spoonPowder->runAction(engine::FadeOut::create(kPourSeconds));
    powderStream->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(kPourSeconds),
                                                     engine::Hide::create()));
    spoon->runAction(engine::Sequence::create(engine::RotateTo::create(kPourSeconds, kPourTurn),
                                              engine::CallFunc::create([this] { sound::audio()->stopEffect(soundId); }),
                                              backIn(engine::MoveTo::create(kReturnSeconds, toolHome)),
                                              engine::DelayTime::create(kSpoonRests),
                                              backIn(engine::MoveBy::create(kReturnSeconds, {kParkOffset, 0}))));
    slide::leave(powderBag, kBagLeavesAfter, kReturnSeconds, {kParkOffset, 0});
    Hand_CWV_View->Particle(drawer->getPosition(), 1, kPowderBurstAfter, "clean.plist");
    // The tick flies to the tile's own position, because toolHome now holds the spoon's place.
    guest_room::flyBigTick(bigTick, machineBg->getPosition(), toolSlot[kPowder]->getPosition(), kPowderTickFlies,
                           kTickSound, true);
    show_later::show(toolTick[kPowder], kPowderTickAfter);
    // ToolCome left the counter at 2. Without this reset ToolOut would count 3 and 4, return early
    // both times and never mark the drawer filled.
    toolCounter = 0;
    schedule(&ClothWashView::ToolOut, kPanelInterval, 1, kToolOutAfter);
}

void ClothWashView::ToolOut(float /*seconds*/) {
    sound::play("Pachhu_gayu.mp3");
    ++toolCounter;
    if (toolCounter < 1 || toolCounter > kTools) {
        return;
    }
    slideOut(toolSlot[static_cast<size_t>(toolCounter)], 0, kSlideSeconds);
    if (toolCounter == kTools) {
        currentTool = 0;
        Hand_CWV_View->TapEffect(drawer->getPosition(), kDrawerHintDelay, 1, kForever, 0);
        // Set with the last tile, so the drawer does not count as filled while the panel is still
        // complete.
        drawer->setTag(kDrawerFilled);
        unlockAfter(kOpenAfterPanelOut);
    }
}

void ClothWashView::releaseSpoon() {
    sound::audio()->stopEffect(soundId);
    sound::play("return_tool.mp3");
    // Ends the drag at once, while the spoon is still flying; the input lock covers the 0.5 s
    // until it is home and bagSpoon shows again.
    spoonState = kSpoonReady;
    spoon->runAction(engine::Sequence::create(backIn(engine::MoveTo::create(kReturnSeconds, layout::at(kSpoonHome))),
                                              engine::Hide::create(),
                                              engine::CallFunc::create([this] { OneWayHand(6); })));
    show_later::show(bagSpoon, kReturnSeconds);
    hideAllArrows();
    unlockAfter(kReturnSeconds);
}
