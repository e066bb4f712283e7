/*
 * Plays the reception level from wherever it stands, one small piece of work for each playNext
 * call: a key, a piece of garbage, a lift tool or a desk choice. The layer on show picks the
 * branch, and the state that layer holds (step, drag state, opacities, pictures) picks the work,
 * so nothing is remembered between calls. The desk is returned to after the key board and after
 * the lift, and its third visit gives the pot and the clock new pictures. Each piece of work waits
 * until the level takes touches, acts by finger, then checks what the level made of it.
 */
#include "bots/ReceptionBot.h"

#include <string>
#include <vector>

#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/reception/KeymatchingView.h"
#include "game/levels/reception/LiftcleaningView.h"
#include "game/levels/reception/LiftcleaningView_data.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/reception/Reception_View_data.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/coin_panal.h"

namespace bots {
namespace {

namespace eng = engine;

// The digit after Use is the desk's currentObject for that thing, 1 for the pot and 3 for the
// clock; the last number is the thumbnail chosen. Pot 2 gives LR_Change_Use_1_2.png. ended() and
// the desk work compare these with the picture drawn, so they must match the level's file names
// exactly.
std::string potPicture(int pot) { return "LR_Change_Use_1_" + std::to_string(pot) + ".png"; }
std::string clockPicture(int clock) { return "LR_Change_Use_3_" + std::to_string(clock) + ".png"; }

}  // namespace

bool ReceptionBot::inLevel() const {
    return shown<Reception_View>() != nullptr || shown<KeymatchingView>() != nullptr ||
           shown<LiftcleaningView>() != nullptr;
}

// The desk is on show in all three visits, so the pictures tell the finished third visit from the
// earlier ones: nothing may be armed, no thumbnails may be out, and both things must show the
// bot's own choice.
bool ReceptionBot::ended() const {
    const Reception_View* desk = shown<Reception_View>();
    return desk != nullptr && !desk->keyBoardArmed && !desk->liftArmed && desk->decorState == 0 &&
           desk->potSprite->getPictureName() == potPicture(pot) &&
           desk->clockSprite->getPictureName() == clockPicture(clock);
}

// The handlers below work on references to a layer that their own taps can replace, so keep has to
// stay in scope until the return.
bool ReceptionBot::playNext() {
    // The desk, the key board or the lift, whichever is on show.
    const auto keep = keepAlive(shown<eng::Node>());
    if (KeymatchingView* board = shown<KeymatchingView>()) {
        nextKey(*board);
    } else if (LiftcleaningView* lift = shown<LiftcleaningView>()) {
        nextInLift(*lift);
    } else if (Reception_View* desk = shown<Reception_View>()) {
        atTheDesk(*desk);
    } else {
        check(false, "the reception left the screen");
    }
    return !failed();
}

bool ReceptionBot::leave() {
    if (!check(ended(), "the reception's third visit is not done")) {
        return false;
    }
    // Read before the tap, because the button moves LEVELNO on and the last check compares against
    // the old value.
    const int level = LEVELNO;
    m_host.advance(0.5f);
    // Half a second has run since ended() was checked, so the desk and its coin panel are looked
    // up again before the button is touched.
    if (!check(shown<Reception_View>() != nullptr && coin_Reception_View_View != nullptr,
               "the reception left before its next button was tapped")) {
        return false;
    }
    tapNode(coin_Reception_View_View->nextButton);
    return waitForScene([this] { return shown<Loading_AD>() != nullptr; }, 1.5f, "the ad break after the reception") &&
           check(LEVELNO == level + 1, "the reception's next button set level " + std::to_string(LEVELNO));
}

// The first visit: the key board, eight keys onto their slots.
void ReceptionBot::nextKey(KeymatchingView& board) {
    // A full board counts as ready too; otherwise a call made after the last key could wait in
    // vain for a drag state of 0.
    if (!waitUntil([&board] { return board.dragState == 0 || board.placedCount == KeymatchingView::kKeys; }, 2,
                   "the key board to take a key")) {
        return;
    }
    // Keys count from 1. The first one not yet placed is carried and the call returns, so eight
    // keys take eight calls; with all placed the loop is skipped and the wait for the desk
    // follows.
    for (size_t k = 1; k <= KeymatchingView::kKeys && board.placedCount < KeymatchingView::kKeys; ++k) {
        eng::Sprite* key = board.keySprite[k];
        if (key->getOpacity() == KeymatchingView::kPlaced) {
            continue;
        }
        pressAt(m_host.centreOnScreen(key));
        check(board.currentKey == static_cast<int>(k), "key " + std::to_string(k) + " was not taken");
        carryTo(m_host.centreOnScreen(board.keySlot[k]), 8);
        // The slot takes the key during the drag, so this is read while the finger is still down.
        check(key->getOpacity() == KeymatchingView::kPlaced, "key " + std::to_string(k) + " missed its slot");
        release();
        return;
    }
    check(board.placedCount == KeymatchingView::kKeys, "the key board has no key left to place");
    waitForScene([this] { return shown<Reception_View>() != nullptr; }, 4.5f, "the desk after the key board");
}

// The second visit: the lift, its garbage, then the nine tools.
void ReceptionBot::nextInLift(LiftcleaningView& lift) {
    // The lift takes a touch only at odd steps with nothing dragged; even steps are work in
    // progress. The ending step is let through by itself, as no touch is due there.
    if (!waitUntil(
            [&lift] { return lift.liftStep == lift::kEndingStep || (lift.dragState == 0 && lift.liftStep % 2 == 1); },
            6, "the lift to take a touch (step " + std::to_string(lift.liftStep) + ")")) {
        return;
    }
    if (lift.liftStep == lift::kEndingStep) {
        waitForScene([this] { return shown<Reception_View>() != nullptr; }, 5.5f, "the desk after the lift");
        return;
    }
    if (lift.liftStep == lift::kGarbagePick) {
        for (int k = 1; k <= lift::kTrashPieces; ++k) {
            if (lift.trash[static_cast<size_t>(k)]->getOpacity() != lift::kBinned) {
                binTrash(lift, k);
                return;
            }
        }
        check(false, "the lift asks for garbage and none is left");
        return;
    }
    for (int t = 1; t <= lift::kTools; ++t) {
        if (lift.liftStep == lift::pickStep(t)) {
            useTool(lift, t);
            return;
        }
    }
    check(false, "no lift tool at step " + std::to_string(lift.liftStep));
}

void ReceptionBot::binTrash(LiftcleaningView& lift, int piece) {
    eng::Sprite* trash = lift.trash[static_cast<size_t>(piece)];
    pressAt(m_host.centreOnScreen(trash));
    if (!check(lift.liftStep == lift::kGarbageDragged, "garbage " + std::to_string(piece) + " was not taken")) {
        // The finger is lifted on failure as well, so that it does not stay down into the next
        // piece of work.
        return release();
    }
    carryTo(m_host.centreOnScreen(lift.binFront), 10);
    check(trash->getOpacity() == lift::kBinned, "garbage " + std::to_string(piece) + " missed the bin");
    release();
}

void ReceptionBot::useTool(LiftcleaningView& v, int t) {
    const std::string what = "tool " + std::to_string(t);
    pressAt(m_host.centreOnScreen(v.toolThumb));
    if (!check(v.liftStep == lift::inUseStep(t), what + " was not taken")) {
        return release();
    }
    const lift::Tool& tool = lift::kToolTable[t];
    // The distance from the finger to the tool's working point. Subtracting it from a target puts
    // that point on the target: with a reach of (10, 20), dirt at (300, 200) is worked from (290,
    // 180).
    const eng::Vec2 reach = lift::kToolGrip + tool.hotSpotOffset;
    if (t == lift::kFlySpray) {
        // The flies patrol: the finger follows each one until it drops.
        for (eng::Sprite* fly : {v.fly1, v.fly2}) {
            if (fly->getOpacity() != lift::kRest) {
                continue;
            }
            // The fly's position is read afresh at every poll, since a point taken once would soon
            // lie behind it. An opacity other than kRest means it was hit.
            check(m_host.runUntil(
                      [&] {
                          moveTo(screenOf(&v, fly->getPosition() - reach));
                          return fly->getOpacity() != lift::kRest;
                      },
                      10),
                  "a fly was not reached");
        }
        check(v.liftStep == lift::pickStep(t + 1), "the flies job did not end");
        return release();
    }
    int erasing = 0;
    std::vector<eng::Sprite*> targets;
    if (tool.family != nullptr) {
        // Slot 0 of a family is skipped because its sprites count from 1.
        targets.assign((v.*tool.family).begin() + 1, (v.*tool.family).end());
    } else {
        targets.push_back(v.*tool.single);
    }
    for (eng::Sprite* target : targets) {
        const eng::Vec2 at = screenOf(&v, target->getPosition() - reach);
        // The finger swings one unit to either side so that each pass is a real move. The loop
        // also ends when the step moves on, which can happen before the last target has faded.
        for (int i = 0; target->getOpacity() > lift::kCleanEnough && v.liftStep == lift::inUseStep(t); ++i) {
            const uint8_t before = target->getOpacity();
            moveTo(at + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
            // A move that erases nothing ends the job at once; without this a wrong aim would loop
            // for ever.
            if (!check(target->getOpacity() < before, what + " misses its dirt")) {
                return release();
            }
            ++erasing;
        }
    }
    // The bar passes 98 some moves before every target has faded.
    const int expected = tool.family == nullptr ? 240 : targets.size() == 2 ? 479 : 718;
    // One target takes 240 moves and each further one adds 239: 240 + 239 = 479 for two, and 479 +
    // 239 = 718 for three.
    exactly(erasing == expected, what + " took " + std::to_string(erasing) + " moves");
    check(v.liftStep == lift::pickStep(t + 1), what + "'s job did not end");
    exactly(v.barTimer->getPercentage() == 100, what + "'s bar did not fill");
    for (eng::Sprite* target : targets) {
        // The loop may stop with some opacity left, so reaching 0 here depends on the level
        // clearing the rest when the job ends.
        check(target->getOpacity() == 0, what + " left dirt behind");
    }
    release();
}

// At the desk: the visit's job is opened, or on the third visit the pot and
// the clock are given new pictures.
void ReceptionBot::atTheDesk(Reception_View& desk) {
    if (!waitUntil(
            [&desk] {
                return desk.keyBoardArmed || desk.liftArmed || desk.potSpot->getTag() == -1 || desk.decorState == 1;
            },
            6, "the desk to offer a job")) {
        return;
    }
    // Thumbnails come first, as they block the other areas. After that the pot goes before the
    // clock, one per call: once the pot shows its picture, the next call falls through to the
    // clock.
    if (desk.decorState == 1) {
        putAwayThumbnails(desk);
    } else if (desk.keyBoardArmed) {
        tapNode(desk.keyBoard);
        check(shown<KeymatchingView>() != nullptr, "the key board did not open");
    } else if (desk.liftArmed) {
        tapNode(desk.liftButton);
        check(shown<LiftcleaningView>() != nullptr, "the lift did not open");
    } else if (desk.potSprite->getPictureName() != potPicture(pot)) {
        choose(desk, desk.potSpot, pot);
        check(which_pot == pot && desk.potSprite->getPictureName() == potPicture(pot), "the pot was not changed");
    } else {
        choose(desk, desk.clockSprite, clock);
        check(which_clock == clock && desk.clockSprite->getPictureName() == clockPicture(clock),
              "the clock was not changed");
    }
}

// Thumbnails random input brought out close every area until one of them is
// chosen and the done button is tapped: the bot chooses its own pot or clock
// (any table) and taps done.
void ReceptionBot::putAwayThumbnails(Reception_View& desk) {
    if (!waitUntil([&desk] { return desk.coolDownSprite->getNumberOfRunningActions() == 0; }, 2,
                   "the thumbnails to settle")) {
        return;
    }
    m_host.advance(0.1f);
    const int object = desk.currentObject;
    if (desk.decorState != 1 || object < 1 || object > 3) {
        return;  // they are on their way back
    }
    const eng::Sprite* picture = object == 1 ? desk.potSprite : object == 3 ? desk.clockSprite : nullptr;
    const std::string wanted = object == 1 ? potPicture(pot) : object == 3 ? clockPicture(clock) : "";
    const bool chosen =
        picture != nullptr ? picture->getPictureName() == wanted : desk.doneButton->getOpacity() == reception::kReady;
    // A thumbnail is tapped unless the choice is already right and the done button is ready. A
    // wrong clock (object 3) gets thumbnail clock and then done; a table (object 2) with done
    // ready goes straight to done.
    if (!chosen || desk.doneButton->getOpacity() != reception::kReady) {
        tapNode(desk.changeThumb[static_cast<size_t>(object == 1 ? pot : object == 3 ? clock : 1)]);
    }
    tapNode(desk.doneButton);
    check(desk.decorState == 0, "the done button did not close the thumbnails");
}

void ReceptionBot::choose(Reception_View& desk, eng::Sprite* area, int thumbnail) {
    if (!waitUntil([&desk] { return desk.decorState == 0 && desk.currentObject == 0; }, 2, "the desk to settle")) {
        return;
    }
    // The running action on coolDownSprite is the lock, and a tap on an area during it would not
    // bring the thumbnails out.
    m_host.advance(1.0f);  // the last choice's lock
    // A choice random input made since holds the lock longer.
    if (!waitUntil([&desk] { return desk.coolDownSprite->getNumberOfRunningActions() == 0; }, 2,
                   "the last choice's lock")) {
        return;
    }
    tapNode(area);
    if (!check(desk.decorState == 1, "the thumbnails did not come out")) {
        return;
    }
    eng::Sprite* thumb = desk.changeThumb[static_cast<size_t>(thumbnail)];
    // The thumbnail slides in, and its place on the screen is only good to tap once it has
    // stopped.
    waitUntil([thumb] { return thumb->getNumberOfRunningActions() == 0; }, 1, "the thumbnails to settle");
    m_host.advance(0.1f);
    tapNode(thumb);
    tapNode(desk.doneButton);
    check(desk.decorState == 0, "the done button did not close the thumbnails");
}

}  // namespace bots
