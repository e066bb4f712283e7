/*
 * Plays the room repair by looking up the room's current step in a table and running the action
 * that step waits for. settle() first brings the room to a state that takes taps; the action then
 * taps, drags or rubs, checks which step was reached, lifts the finger and settles again. Jobs
 * with several pieces mostly handle one piece per call and find the next from what is still on
 * show, so play can resume in the middle of a job. In exact mode the rubs make a fixed number of
 * moves and the values they leave are compared; otherwise rubbing goes on until the job reports it
 * is done.
 */
#include "bots/RoomRepairBot.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/room_repair/RoomCleaningFixing.h"
#include "game/levels/room_repair/RoomCleaningFixing_data.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/Layout.h"
#include "game/widgets/coin_panal.h"

namespace bots {
namespace {

namespace eng = engine;
using RCF = RoomCleaningFixing;

// In the room's own coordinates, so it has to pass through roomPoint() before a touch uses it. The
// detergent and the sponge are both dropped here.
constexpr eng::Vec2 kOverBucket{112, 268};
// Where the coin panel's next button rests once the room is repaired.
constexpr eng::Vec2 kNextButtonRests{275, 709};
// The last step: the cover sews itself and the level ends 8.9 s later.
constexpr int kLastStep = 66;

using layout::numbered;

}  // namespace

// One piece of work per waiting step, in the order the room asks for them.
const RoomRepairBot::Work RoomRepairBot::kWork[] = {
    {0, &RoomRepairBot::bottle},
    {2, &RoomRepairBot::water},
    {4, &RoomRepairBot::wallTap},
    {5, &RoomRepairBot::detergent},
    {7, &RoomRepairBot::spongeIntoBucket},
    {9, &RoomRepairBot::dirt},
    {11, &RoomRepairBot::spray},
    {13, &RoomRepairBot::napkin},
    {15, &RoomRepairBot::pictures},
    {17, &RoomRepairBot::basketTap},
    {18, &RoomRepairBot::bees},
    {20, &RoomRepairBot::dirtyFruit},
    {23, &RoomRepairBot::cleanFruit},
    {26, &RoomRepairBot::sofaTap},
    {27, &RoomRepairBot::stuffing},
    {29, &RoomRepairBot::seam},
    {31, &RoomRepairBot::springs},
    {33, &RoomRepairBot::vacuum},
    {35, &RoomRepairBot::windowTap},
    {36, &RoomRepairBot::panes},
    {39, &RoomRepairBot::lampTap},
    {40, &RoomRepairBot::lampTopOff},
    {41, &RoomRepairBot::brokenGlass},
    {43, &RoomRepairBot::brokenLamp},
    {45, &RoomRepairBot::newLamp},
    {47, &RoomRepairBot::lampSwitch},
    {48, &RoomRepairBot::lampTopBackThenPillow},
    {49, &RoomRepairBot::lumps},
    {52, &RoomRepairBot::oldPillow},
    {54, &RoomRepairBot::material},
    {56, &RoomRepairBot::materialTap},
    {57, &RoomRepairBot::scissors},
    {59, &RoomRepairBot::pillowSeam},
    {61, &RoomRepairBot::cotton},
    {64, &RoomRepairBot::coverSeam},
};

RoomCleaningFixing* RoomRepairBot::scene() const { return shown<RoomCleaningFixing>(); }

bool RoomRepairBot::ended() const {
    const RCF* room = scene();
    // The panel is tested for null before its button is read. Comparing with the resting place
    // keeps a button that is still on its way from counting as the end.
    return room != nullptr && room->step == kLastStep && coin_RoomCleaningFixing_View != nullptr &&
           coin_RoomCleaningFixing_View->nextButton->getPosition() == kNextButtonRests;
}

bool RoomRepairBot::settle() {
    // A touch cut off (by the exit pop-up, say) ends no drag here: the tool
    // stays in the air with its step in use until the next touch lets go of
    // it. A child touches the screen again; so does the bot.
    const RCF* shownRoom = scene();
    // A step in use is normal while a finger is down, so the extra tap is made only when no touch
    // is live.
    if (shownRoom != nullptr && room_repair::stepKind(shownRoom->step) == room_repair::StepKind::InUse &&
        m_host.director().getEventDispatcher()->liveTouchCount() == 0) {
        m_host.tap(roomPoint({512, 384}));
        m_host.frames(1);
    }
    // The failure text is put together before the wait starts, so the step and busy values in it
    // are those at the call, not those when the time ran out.
    return waitUntil(
        [this] {
            // Looked up again on every test, as the room can leave the screen during the wait. A
            // missing room ends the wait too, so callers that go on to use the scene must test it.
            // The last step counts as settled whatever the busy value is.
            const RCF* room = scene();
            return room == nullptr || room->step == kLastStep ||
                   (room->busy == 0 && room_repair::stepKind(room->step) == room_repair::StepKind::Waiting);
        },
        15,
        "room repair to take taps again" + (scene() != nullptr ? " (step " + std::to_string(scene()->step) + ", busy " +
                                                                     std::to_string(scene()->busy) + ")"
                                                               : std::string()));
}

bool RoomRepairBot::playNext() {
    const auto keep = keepAlive(scene());
    if (!settle() || !check(scene() != nullptr, "room repair left the screen")) {
        return false;
    }
    RCF& room = *scene();
    // The last step has no row in the table. Ten seconds cover the 8.9 s the room takes to end.
    if (room.step == kLastStep) {
        return waitUntil([this] { return ended(); }, 10, "room repair's next button");
    }
    for (const Work& work : kWork) {
        // settle() has returned with the room at a waiting step, so only those steps need a row. A
        // waiting step without one falls through to the failure below.
        if (work.step == room.step) {
            (this->*work.play)(room);
            return !failed();
        }
    }
    return check(false, "no work for room repair's step " + std::to_string(room.step));
}

bool RoomRepairBot::leave() {
    if (!check(ended(), "room repair has not ended")) {
        return false;
    }
    // A second passes untouched to show that the room stays until its button is tapped.
    m_host.advance(1.0f);
    if (!check(ended(), "room repair left before its next button was tapped")) {
        return false;
    }
    tapNode(coin_RoomCleaningFixing_View->nextButton);
    return waitForScene([this] { return shown<Loading_AD>() != nullptr; }, 1, "the ad break after room repair") &&
           check(LEVELNO == 2, "room repair's next button set level " + std::to_string(LEVELNO));
}

// The finger is lifted first because settle() makes its freeing tap only when no touch is live.
void RoomRepairBot::releaseAndSettle() {
    release();
    settle();
}

// Needs the room on show, as scene() is dereferenced without a test.
eng::Vec2 RoomRepairBot::roomPoint(eng::Vec2 point) const { return scene()->convertToWorldSpace(point); }

// In exact mode `done` is never asked and exactly `moves` moves are made, so callers can compare
// values afterwards. Otherwise `moves` is ignored and 2000 is the limit. Neither way reports
// failure, so the caller has to check the outcome itself.
void RoomRepairBot::rubUntil(eng::Vec2 point, int moves, const std::function<bool()>& done) {
    if (m_exact) {
        rub(point, moves);
        return;
    }
    for (int i = 0; i < 2000 && !done(); ++i) {
        // Swings between one unit right and one unit left of the point, so that each move really
        // changes the finger's position.
        moveTo(point + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
    }
}

void RoomRepairBot::bottle(RCF& room) {
    // Touching the fallen bottle stands it up in the finger; it is carried to its shadow.
    carry("RCF01_Broken_bottol.png", roomPoint(room.bottleShadow->getPosition()));
    // Checked with the finger still down: the step has to change during the drag, not on release.
    check(room.step == 2, "the bottle did not reach its shadow");
    releaseAndSettle();
}

void RoomRepairBot::water(RCF& room) {
    // The hot spot rides 130 below the finger: rub with the finger above the water.
    press("RCFWiper.png");
    // The finger is lifted even when the grab failed, so no touch stays down after the call. The
    // other tools do the same.
    if (!check(room.step == 3, "the wiper was not taken")) {
        return release();
    }
    // Adding the 130 puts the hot spot on the water: with the water at height 100 the finger goes
    // to 230.
    const eng::Vec2 over = roomPoint(room.water->getPosition() + eng::Vec2(0, 130));
    rubUntil(over, 244, [&room] { return room.step != 3; });
    // An opacity of 255 that loses one per wipe stands at 11 after 244 wipes, with the job still
    // open.
    exactly(room.step == 3 && room.water->getOpacity() == 11, "the water after 244 wipes");
    // In exact mode this 245th wipe is the one that ends the job. In a loose run the rubbing has
    // normally ended it already, and the wipe is skipped.
    if (room.step == 3) {
        rub(over, 1);
    }
    check(room.step == 4, "the water is still on the floor");
    exactly(room.bar->getPercentage() == 100, "the bar after the water");
    releaseAndSettle();
}

void RoomRepairBot::wallTap(RCF& room) {
    tap("RCFWindow-_broken_02.png");
    check(room.step == 5, "the wall did not open");
    settle();
}

void RoomRepairBot::detergent(RCF& room) {
    carry("RCFDetergent_Use.png", roomPoint(kOverBucket));
    check(room.step == 7, "the detergent missed the bucket");
    releaseAndSettle();
}

void RoomRepairBot::spongeIntoBucket(RCF& room) {
    carry("RCFSponge.png", roomPoint(kOverBucket));
    check(room.step == 9, "the sponge missed the bucket");
    releaseAndSettle();
}

void RoomRepairBot::dirt(RCF& room) {
    // Each dirt spot takes 245 rubbing moves.
    press("RCFSponge.png");
    if (!check(room.step == 10, "the wet sponge was not taken")) {
        return release();
    }
    // Ends early when the step changes, so no further spot is looked up once the job is over.
    for (int i = 1; i <= 6 && room.step == 10; ++i) {
        eng::Sprite* spot = room.dirtSpots[static_cast<size_t>(i)];
        // An opacity of 0 marks a spot that is already clean, from earlier input perhaps; its
        // picture needs no rubbing.
        if (spot->getOpacity() == 0) {
            continue;
        }
        const eng::Vec2 at = where(numbered("RCFDirt_%d.png", i));
        rubUntil(at, 245, [spot] { return spot->getOpacity() == 0; });
        check(spot->getOpacity() == 0, "dirt spot " + std::to_string(i) + " is still on");
    }
    check(room.step == 11, "the wall's dirt job did not end");
    // The scrubbing adds up to just under 100 % and is not rounded up.
    exactly(room.bar->getPercentage() > 99.975f && room.bar->getPercentage() < 99.985f, "the bar after the dirt");
    releaseAndSettle();
}

void RoomRepairBot::spray(RCF& room) {
    // The spray over a single footprint ends on the 380th move (0.25 % each).
    press("RCFSpray_Off.png");
    if (!check(room.step == 12, "the spray was not taken")) {
        return release();
    }
    // Rubbing over this one print is enough: the loop below expects all nine to have changed,
    // though the finger never goes to the others.
    const eng::Vec2 sixth = m_host.centreOnScreen(room.footprints[6]);
    // One move short of the end on purpose, so that the 380th can be seen to finish the job. At
    // 0.25 % each, 380 moves add up to 95 %.
    rubUntil(sixth, 379, [&room] { return room.step != 12; });
    exactly(room.step == 12, "the spray ended before its 380th move");
    if (room.step == 12) {
        rub(sixth, 1);
    }
    check(room.step == 13, "the footprints were not sprayed");
    for (int k = 1; k <= 9; ++k) {
        exactly(room.footprints[static_cast<size_t>(k)]->getOpacity() == 200,
                "footprint " + std::to_string(k) + " after the spray");
    }
    releaseAndSettle();
}

void RoomRepairBot::napkin(RCF& room) {
    // Each sprayed footprint takes 190 wiping moves.
    press("RCFNapkin.png");
    if (!check(room.step == 14, "the napkin was not taken")) {
        return release();
    }
    // Index 0 is passed over, as the prints count from 1. The step test stops the loop once the
    // last print ends the job.
    for (size_t k = 1; k < room.footprints.size() && room.step == 14; ++k) {
        eng::Sprite* print = room.footprints[k];
        if (print->getOpacity() == 0) {
            continue;
        }
        rubUntil(m_host.centreOnScreen(print), 190, [print] { return print->getOpacity() == 0; });
        check(print->getOpacity() == 0, "footprint " + std::to_string(k) + " is still on");
    }
    check(room.step == 15, "the footprints job did not end");
    exactly(room.bar->getPercentage() == 100, "the bar after the footprints");
    releaseAndSettle();
}

void RoomRepairBot::pictures(RCF& room) {
    // Hanging picture 4 on top of picture 3 lets one tap reach both, which tests two pictures
    // finishing together. A picture 4 that was cleaned before is not moved.
    if (framesTogether && room.frames[4]->getOpacity() == room_repair::kFree) {
        room.frames[4]->setPosition(room.frames[3]->getPosition());
    }
    // The first picture still hanging dirty is cleaned with a tap.
    for (int i = 1; i <= 4; ++i) {
        if (room.frames[static_cast<size_t>(i)]->getOpacity() != room_repair::kFree) {
            continue;
        }
        // The job ends with the fourth picture cleaned, whichever it is:
        // random input may have cleaned the others.
        tap(numbered("RCFD_Frame0%d.png", i));
        // Step 16 means pictures are still left: the call ends here and the next one looks for the
        // first of them.
        if (room.step != 17) {
            check(room.step == 16, "picture " + std::to_string(i) + " was not cleaned");
            settle();
            return;
        }
        check(room.step == 17, "the pictures job did not end");
        // The last picture leaves the lock as it was: open after a single
        // picture, still closed by picture 3 when both went in one tap.
        exactly(room.busy == (framesTogether ? 1 : 0), "the lock after the last picture");
        // The return from picture 3's transit, due 0.5 s later, leaves the job ended.
        m_host.advance(0.7f);
        check(room.step == 17 && room.busy == 0, "the pictures job was undone");
        return;
    }
    check(false, "no dirty picture is left at step 15");
}

void RoomRepairBot::basketTap(RCF& room) {
    tap("RCFDirtyFruit_Basket.png");
    check(room.step == 18, "the fruit basket did not open");
    settle();
}

void RoomRepairBot::bees(RCF& room) {
    // Tap whichever bee is still flying, where it is right now.
    for (size_t i = 1; i <= 3; ++i) {
        // Full opacity marks a bee not yet chased. One bee is tapped per call; step 19 leaves more
        // to do, step 20 follows the last.
        if (room.popupBees[i]->getOpacity() == 255) {
            m_host.tap(m_host.centreOnScreen(room.popupBees[i]));
            check(room.step == 19 || room.step == 20, "the bee was not chased");
            // The fruit job that comes next reads the bin's place from the screen, so the bin has
            // to be there first.
            if (room.step == 20) {
                // Let the dustbin fly in.
                m_host.advance(1.6f);
            }
            settle();
            return;
        }
    }
    check(false, "no bee is flying at step 18");
}

void RoomRepairBot::dirtyFruit(RCF& room) {
    for (int k = 1; k <= 5; ++k) {
        const std::string fruit = numbered("RCFD_Dirty_Fruit_%d.png", k);
        // A fruit no longer on screen has been dealt with, so the lowest number still showing is
        // taken.
        if (find(fruit) == nullptr) {
            continue;
        }
        carry(fruit, where("RCFdustbin_up.png"));
        exactly(room.dirtyFruitIndex == k, "dirty fruit " + std::to_string(k) + " was not the one taken");
        // Step 22 leaves more fruit for later calls, step 23 means that was the last.
        check(room.step == 22 || room.step == 23, "dirty fruit " + std::to_string(k) + " missed the bin");
        releaseAndSettle();
        return;
    }
    check(false, "no dirty fruit is on screen at step 20");
}

void RoomRepairBot::cleanFruit(RCF& room) {
    // Noted before the drag, because taking the fruit is what raises the index.
    const int before = room.cleanFruitIndex;
    // The basket's own count names the fruit to take: a count of 2 looks for BlankRCFBasket_2.png.
    carry(numbered("BlankRCFBasket_%d.png", room.basketCount), where("RCFBasket_Front.png"));
    check(room.cleanFruitIndex == before + 1, "a clean fruit was not taken");
    check(room.step == 25 || room.step == 26, "the clean fruit missed the basket");
    releaseAndSettle();
    // Only the last fruit changes the basket's picture, so it is not checked after step 25.
    if (!failed() && room.step == 26) {
        check(room.fruitBasket->getPictureName() == "RCFCleanFruit_Basket.png", "the basket is not clean");
    }
}

void RoomRepairBot::sofaTap(RCF& room) {
    tap("RCFBroken-Sofa.png");
    check(room.step == 27, "the sofa did not open");
    settle();
}

void RoomRepairBot::stuffing(RCF& room) {
    tapNode(room.stuffing);
    // One piece per call: 28 leaves more inside, 29 lets the seam begin.
    check(room.step == 28 || room.step == 29, "the stuffing was not taken out");
    settle();
}

void RoomRepairBot::seam(RCF& room) {
    press("RCFThread_THumb.png");
    if (!check(room.step == 30, "the thread was not taken")) {
        return release();
    }
    carryTo(where("RCFcotton_4.png"), 3);
    check(room.step == 31, "the thread missed the seam");
    // Released without settling, so that the last stitch can be checked at a known time after the
    // drop.
    release();
    // The seam sews itself: stitch 20 shows at 11.7 s.
    m_host.advance(11.8f);
    exactly(room.sofaStitches[20]->isVisible(), "the seam's last stitch");
    settle();
}

void RoomRepairBot::springs(RCF& room) {
    tapNode(room.spring);
    // As with the stuffing, 32 leaves springs for later calls and 33 was the last.
    check(room.step == 32 || room.step == 33, "the spring was not taken out");
    settle();
}

void RoomRepairBot::vacuum(RCF& room) {
    // Heap 6 is moved to 10 right of heap 5, so that a single pass can take both. This is done
    // only while heap 6 is still there.
    if (heapsTogether && room.dust[6]->getOpacity() == room_repair::kFree) {
        room.dust[6]->setPosition(room.dust[5]->getPosition() + eng::Vec2(10, 0));
    }
    press("RCFVacumme_Thumb.png");
    if (!check(room.step == 34, "the vacuum was not taken")) {
        return release();
    }
    // The vacuum's hot spot sits 90 left of and 50 below the finger.
    for (int i = 1; i <= 6 && room.step != 35; ++i) {
        eng::Sprite* heap = room.dust[static_cast<size_t>(i)];
        // Heaps whose opacity is no longer kFree have been taken before and are passed over.
        if (heap->getOpacity() != room_repair::kFree) {
            continue;
        }
        where(numbered("RCFDust_%d.png", i));
        // The offset is added to undo the hot spot's own: a heap at (300, 100) needs the finger at
        // (390, 150).
        moveTo(roomPoint(heap->getPosition() + eng::Vec2(90, 50)));
        // Step 1000 is a short pause during the job. The next heap has to wait for step 34, or the
        // finger would move on while the vacuum is not at work.
        if (room.step == 1000) {
            waitUntil([&room] { return room.step == 34; }, 1, "the vacuum's pause");
        }
    }
    check(room.step == 35, "the vacuum left dust behind");
    release();
    // The fifth heap's pause, due 0.2 s later, leaves the job ended.
    m_host.advance(0.3f);
    check(room.step == 35, "the vacuum job was undone");
    if (settle()) {
        check(room.sofa->getPictureName() == "RCFNewSofa.png", "the sofa is not new");
    }
}

void RoomRepairBot::windowTap(RCF& room) {
    tap("RCFWindow_broken.png");
    check(room.step == 36, "the window did not open");
    settle();
}

void RoomRepairBot::panes(RCF& room) {
    for (int i = 1; i <= 4; ++i) {
        const std::string thumb = numbered("RCFThumb_%d.png", i);
        // A thumbnail that is gone belongs to a pane already placed, so the first one left is
        // used.
        if (find(thumb) == nullptr) {
            continue;
        }
        press(thumb);
        if (!check(room.step == 37, "pane " + std::to_string(i) + " was not taken")) {
            return release();
        }
        // Each pane goes to the hint with its own number: RCFThumb_2.png is carried to
        // RCF02Hint.png.
        carryTo(where(numbered("RCF0%dHint.png", i)), 4);
        // At 38 there are panes left for later calls; at 39 the window is complete and its picture
        // is checked.
        check(room.step == 38 || room.step == 39, "pane " + std::to_string(i) + " missed its place");
        releaseAndSettle();
        if (!failed() && room.step == 39) {
            check(room.window->getPictureName() == "RCFWindow_Repaired.png", "the window is not repaired");
        }
        return;
    }
    check(false, "no pane is on screen at step 36");
}

void RoomRepairBot::lampTap(RCF& room) {
    // Either of the lamp's two pictures may be up at this moment, so the tap goes to whichever is
    // found.
    m_host.tap(where(find("RCFBlink_Lamp.png") != nullptr ? "RCFBlink_Lamp.png" : "RCFOFF_Lamp.png", false));
    check(room.step == 40, "the lamp did not open");
    settle();
}

void RoomRepairBot::lampTopOff(RCF& room) {
    tap("RCFLamp_TOp.png");
    check(room.step == 41, "the lamp top did not come off");
    settle();
}

void RoomRepairBot::brokenGlass(RCF& room) {
    carry("RCFBrokenGlass.png", where("RCFdustbin_up.png"));
    check(room.step == 43, "the broken glass missed the bin");
    releaseAndSettle();
}

void RoomRepairBot::brokenLamp(RCF& room) {
    carry("RCFLamp_Broken.png", where("RCFdustbin_up.png"));
    check(room.step == 45, "the broken bulb missed the bin");
    releaseAndSettle();
}

void RoomRepairBot::newLamp(RCF& room) {
    // The target is read from the lamp itself rather than from a fixed point, so it follows the
    // lamp's place on screen.
    carry("RCFLamp_Thumb.png", m_host.centreOnScreen(room.popupLamp));
    check(room.step == 47, "the new bulb missed the lamp");
    releaseAndSettle();
}

void RoomRepairBot::lampSwitch(RCF& room) {
    tap("RCFSwitch_ON.png");
    check(room.step == 48, "the switch did not turn on");
    if (settle()) {
        check(room.blinkLamp->getPictureName() == "RCFRepaired_lamp.png", "the lamp is not repaired");
    }
}

// Step 48 covers two jobs. The first call puts the lamp top back and returns with the pillow still
// to open; the next finds the opacity at 250 and taps the pillow.
void RoomRepairBot::lampTopBackThenPillow(RCF& room) {
    // The lamp top goes back on the lamp before the pillow is opened.
    if (room.lampTop->getOpacity() != 250 && find("RCFLamp_TOp.png") != nullptr) {
        carry("RCFLamp_TOp.png", roomPoint({602, 475}));
        // The opacity of 250, not a new step, tells that the top is in place.
        check(room.lampTop->getOpacity() == 250, "the lamp top did not go back");
        release();
        m_host.advance(0.6f);
        settle();
        return;
    }
    tap("RCF01Pillow.png");
    check(room.step == 49, "the pillow did not open");
    settle();
}

void RoomRepairBot::lumps(RCF& room) {
    carry("RCFDirty_Cotton.png", where("RCFdustbin_up.png"));
    // One lump per call: 51 leaves more in the pillow, 52 was the last.
    check(room.step == 51 || room.step == 52, "the dirty cotton missed the bin");
    releaseAndSettle();
}

void RoomRepairBot::oldPillow(RCF& room) {
    carry("RCFPillow.png", where("RCFdustbin_up.png"));
    check(room.step == 54, "the old pillow missed the bin");
    releaseAndSettle();
}

void RoomRepairBot::material(RCF& room) {
    carry("RCFMaterial_Thumb.png", roomPoint({254, 556}));
    check(room.step == 56, "the material missed the pillow");
    releaseAndSettle();
}

void RoomRepairBot::materialTap(RCF& room) {
    tap("RCFMaterialUsw.png");
    check(room.step == 57, "the material was not laid");
    settle();
}

void RoomRepairBot::scissors(RCF& room) {
    carry("RCFScissor_Thumb.png", roomPoint({259, 292}));
    check(room.step == 59, "the scissors missed the material");
    releaseAndSettle();
    // After an earlier failure this check is passed over, so a room that may not have settled is
    // not judged a second time.
    check(failed() || room.pillowStich->isVisible(), "the pillow's stitch line is not shown");
}

void RoomRepairBot::pillowSeam(RCF& room) {
    carry("RCFThread_THumb.png", roomPoint({739, 535}));
    check(room.step == 61, "the thread missed the pillow");
    releaseAndSettle();
    check(failed() || room.pillowCover->isVisible(), "the pillow cover is not shown");
}

void RoomRepairBot::cotton(RCF& room) {
    const int before = room.cottonFills;
    // The bowl is found by the picture it shows now, so the drag does not depend on a fixed name.
    carry(room.cottonBowl->getPictureName(), roomPoint({493, 421}));
    check(room.step == 63 || room.step == 64, "the cotton missed the pillow");
    releaseAndSettle();
    // The count is compared after settling, as the filling is expected only once the cotton has
    // been let go.
    check(failed() || room.cottonFills == before + 1, "the cotton did not fill the pillow");
}

void RoomRepairBot::coverSeam(RCF& room) {
    carry("RCFThread_THumb.png", roomPoint({717, 549}));
    check(room.step == kLastStep, "the thread missed the cover");
    // settle() would return at once at the last step, so the wait for the end is made here
    // instead.
    release();
    // The cover sews itself; 8.9 s later the level ends.
    if (waitUntil([this] { return ended(); }, 10, "room repair's end")) {
        // Checked only once the level has ended, when the new pillow must have taken the torn
        // one's place.
        check(room.finalPillow->getPictureName() == "RCFFinalpillow.png", "the pillow is not new");
        check(!room.tornPillow->isVisible(), "the torn pillow still shows");
    }
}

}  // namespace bots
