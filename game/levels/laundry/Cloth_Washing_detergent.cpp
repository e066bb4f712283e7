// The fourth phase: both detergent drawers are tapped open, the colour
// detergent is poured into drawer 1 and the white into drawer 2, a spoonful
// of powder goes into each drawer, and the drawers are tapped shut. The
// drawer, powder and shut pairs move on by their flags; the bottles and the
// spoon by the steps 77 to 88.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/laundry/Cloth_Washing.h"
#include "game/levels/laundry/Cloth_Washing_data.h"
#include "game/widgets/Layout.h"
#include "game/widgets/ShowLater.h"
#include "game/widgets/Slide.h"
#include "game/widgets/Sound.h"

using namespace laundry;

namespace {
using layout::later;
using sound::play;

constexpr const char* kStar = "character give star.mp3";

// A row covers its ready step and the held step after it: 77 and 78 give the colour bottle, 80 and
// 81 the white. The callers use the result unchecked, so they may run only at those steps.
const BottleRow* bottleAt(int step) {
    for (const BottleRow& row : kBottleRows) {
        if (step == row.ready || step == row.ready + 1) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// One drawer per tap, drawer 1 first; the hidden drawer's box is its tap zone.
void Cloth_Washing::openDrawer() {
    // Drawers count from 1, so the span starts after element 0, and a result of 0 means that no
    // drawer was tapped.
    if (const size_t d = tapPair(drawerOpenState, {drawers.begin() + 1, drawers.end()}); d != 0) {
        drawerArrows[d]->setVisible(false);
        drawers[d]->setVisible(true);
        scheduleOnce(d == 1 ? &CW::Bucket_Particle1 : &CW::Bucket_Particle2, 0.01f);
    }
}

// Sets the busy step first, then times everything from this moment: rows start at 1, 1.2 and 1.4 s
// and take 1 s each, so the last one rests at 2.4 s. The unlock burst, the arrow with its hint,
// and the ready step follow in that order, up to 2.6 s.
void Cloth_Washing::drawersOpened() {
    if (!pairDone(drawerOpenState)) {
        return;
    }
    step = kDrawersOpen;
    const float delays[] = {1, 1.2f, 1.4f};
    Sprite* const rows[3][3] = {{colourBottleSlot, colourBottleThumb, colourBottleThumbGrey},
                                {whiteBottleSlot, whiteBottleThumb, whiteBottleThumbGrey},
                                {powderSlot, powderThumb, powderThumbGrey}};
    for (size_t r = 0; r < 3; ++r) {
        for (Sprite* part : rows[r]) {
            slide::comeIn(part, delays[r], 1, {kPanelSlide, 0});
        }
    }
    // Two repeats after the first run give three sounds, 0.2 s apart like the rows.
    schedule(&CW::ToolBack_Sound, 0.2f, 2, 1);
    unlockBurst(colourBottleThumbGrey, 2.4f);
    show_later::show(colourPourArrow, 2.5f);
    slideHintLater(2.5f, layout::at(kColourPourHintFrom), layout::at(kColourPourHintTo));
    stepLater(2.6f, kColourBottle);
}

void Cloth_Washing::takeBottle() {
    const BottleRow* row = bottleAt(step);
    Sprite* thumb = this->*row->thumb;
    if (!touches(thumb)) {
        return;
    }
    Sprite* bottle = (this->*row->bottles)[1];
    // The held step is the ready step plus one, which bottleAt maps back to this same row for the
    // pour.
    pickUpTool(step + 1, thumb, bottle);
    play(kPress);
    bottle->setVisible(true);
}

void Cloth_Washing::pourDetergent() {
    const BottleRow* row = bottleAt(step);
    const Sprites& bottles = this->*row->bottles;
    Sprite* arrow = this->*row->arrow;
    bottles[1]->setPosition(finger);
    if (!dropsOn(bottles[1], arrow)) {
        return;
    }
    // The new value, 79 or 82, matches no bottle row, so it is the busy step until the delayed one
    // at 6.1 s.
    step += 1;
    arrow->setVisible(false);
    // The arrow is the drop target, so it is moved off the canvas as well as hidden.
    arrow->setPosition(layout::at(kGone));
    startPour(bottles, layout::at(row->pourPoint));
    scheduleOnce(row->bucket, 3.5f);
    show_later::show(this->*row->thumb, 4.5f);
    flyTick(this->*row->tick, 4.5f, this->*row->grey);
    playLater(5, kStar);
    // The used bottle greys out in the same instant as the next thumbnail loses its grey cover, so
    // just one is on offer.
    show_later::show(this->*row->grey, 6);
    show_later::hide(this->*row->nextGrey, 6);
    // The white row has no next arrow, because the powder is aimed at rings instead.
    if (row->nextArrow != nullptr) {
        show_later::show(this->*row->nextArrow, 6);
    }
    unlockBurst(this->*row->nextGrey, 6);
    const int mode = row->hintMode;
    if (mode == 1) {
        hintFrom = layout::at(row->hintFrom);
        hintTo = layout::at(row->hintTo);
    } else {
        hintAt = layout::at(row->hintFrom);
    }
    // The mode is captured by value because the callback runs 6 s after this method has returned.
    later(this, 6, [this, mode] { GenRightPointer_Method(mode); });
    // Ready steps lie three apart: 77 leads to 80, and 80 leads to 83, the powder's step.
    stepLater(6.1f, row->ready + 3);
}

void Cloth_Washing::bringPowder() {
    if (!touches(powderThumb)) {
        return;
    }
    step = kPowderComing;
    stopHint();
    play("button_touch_Wood.mp3");
    for (Sprite* part : {powderBox, spoon, spoonPowder}) {
        part->runAction(engine::EaseBackOut::create(engine::MoveBy::create(1, {kPanelSlide, 0})));
    }
    show_later::show(powderRings[1], 1);
    show_later::show(powderRings[2], 1);
    scheduleOnce(&CW::ToolBack_Sound, 0.01f);
    slideHintLater(1, layout::at(kSpoonHintFrom), layout::at(kSpoonHintTo));
    stepLater(1.1f, kSpoon);
}

void Cloth_Washing::takeSpoon() {
    if (!touches(spoon)) {
        return;
    }
    // The spoon is picked up in place, so there is no thumbnail to pass; its powder goes along as
    // the companion.
    pickUpTool(kSpoonHeld, nullptr, spoon, spoonPowder);
    play(kPress);
}

void Cloth_Washing::deliverPowder() {
    spoon->setPosition(finger);
    spoonPowder->setPosition(finger + kSpoonPowderOffset);
    for (size_t d = 1; d <= 2; ++d) {
        // A drawer that has its spoonful is skipped, so the two can be filled in either order but
        // neither twice.
        if (powderState[d] != 0 || !dropsOn(spoon, powderRings[d])) {
            continue;
        }
        step = kPowderPoured;
        powderState[d] = 1;
        powderRings[d]->setVisible(false);
        powderRings[d]->setPosition(layout::at(kGone));
        play("open_the_popup.mp3");
        playLater(1, "Vimor_maker_pouring_powder_SHORT.mp3");
        // The spoon's flight takes 3.01 s in all, just under the 3.1 s after which the step offers
        // it again.
        spoon->runAction(engine::Sequence::create(engine::JumpTo::create(1, layout::at(kSpoonJumps[d - 1]), 100, 1),
                                                  engine::RotateBy::create(1, -65), engine::RotateBy::create(0.01f, 65),
                                                  engine::EaseBackIn::create(engine::MoveTo::create(1, toolHome))));
        // The powder falls during the second second, flies home hidden and shows again at 3 s,
        // ready for the next spoonful. The drawer's burst at 2 s meets the end of the fall.
        spoonPowder->runAction(engine::Sequence::create(
            engine::JumpTo::create(1, layout::at(kPowderJumps[d - 1]), 100, 1), engine::MoveBy::create(1, {0, -80}),
            engine::Hide::create(), engine::EaseBackIn::create(engine::MoveTo::create(1, particleHome)),
            engine::Show::create()));
        scheduleOnce(d == 1 ? &CW::Bucket_Particle1 : &CW::Bucket_Particle2, 2);
        stepLater(3.1f, kSpoon);
        // Leaving the loop here keeps one drop from filling both drawers.
        return;
    }
}

// Runs on every move after the spoon's, so the second spoonful completes in its own move.
void Cloth_Washing::powderDone() {
    if (powderState[1] != 1 || powderState[2] != 1) {
        return;
    }
    // The value 2 marks the pair as handled, so later moves fail the test above and the exit is
    // started once.
    powderState[1] = powderState[2] = 2;
    step = kPowderDone;
    for (Sprite* part : {powderBox, spoon}) {
        // The 3.2 s delay lets the spoon finish its last flight home before it slides out.
        slide::leave(part, 3.2f, 1, {-kPanelSlide, 0});
    }
    // The wait of 3.02 s outlasts the last delivery, whose final action at 3 s shows the powder
    // again; hiding it sooner would be undone.
    spoonPowder->runAction(
        engine::Sequence::create(engine::DelayTime::create(3.02f), engine::Hide::create(),
                                 engine::EaseBackIn::create(engine::MoveTo::create(1, layout::at(kGone)))));
    show_later::show(powderThumbGrey, 4.7f);
    flyTick(powderTick, 3.2f, powderThumbGrey);
    playLater(3.7f, kStar);
    // The ticks now leave with their rows. The last row is out at 6.1 s, when the drawer arrows
    // appear, and the drawers can be tapped from 6.2 s.
    const float delays[] = {4.7f, 4.9f, 5.1f};
    Sprite* const rows[3][4] = {{colourBottleSlot, colourBottleThumb, colourBottleThumbGrey, colourBottleTick},
                                {whiteBottleSlot, whiteBottleThumb, whiteBottleThumbGrey, whiteBottleTick},
                                {powderSlot, powderThumb, powderThumbGrey, powderTick}};
    for (size_t r = 0; r < 3; ++r) {
        for (Sprite* part : rows[r]) {
            slide::leave(part, delays[r], 1, {-kPanelSlide, 0});
        }
    }
    schedule(&CW::ToolBack_Sound, 0.2f, 2, 4.7f);
    show_later::show(drawerArrows[1], 6.1f);
    show_later::show(drawerArrows[2], 6.1f);
    // The second spoonful's own callback still writes 85 at 3.1 s; this one puts 88 back.
    stepLater(3.15f, kPowderDone);
    stepLater(6.2f, kDrawersToShut);
}

void Cloth_Washing::shutDrawer() {
    if (const size_t d = tapPair(drawerCloseState, {drawers.begin() + 1, drawers.end()}); d != 0) {
        drawerArrows[d]->setVisible(false);
        // Hiding the open drawer's picture is what shuts it, the reverse of openDrawer.
        drawers[d]->setVisible(false);
        scheduleOnce(d == 1 ? &CW::Bucket_Particle1 : &CW::Bucket_Particle2, 0.01f);
    }
}

void Cloth_Washing::drawersShut() {
    if (!pairDone(drawerCloseState)) {
        return;
    }
    // Step 90 is the busy value while the dial arrows come, and 91 is the first ready value of the
    // washing phase.
    pairToNext(kDrawersShut, dialArrows, kDials);
}
