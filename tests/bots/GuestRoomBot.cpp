/*
 * Plays the guest-room level by reading the room's own state and choosing the next moves from it.
 * playUntil asks phase() how far the room has come, runs that phase's method through play() and
 * asks again, so play can start in the middle of the level. Most phase methods skip what is
 * already marked as done, wait for the touch lock, move the finger and then check the mark the
 * room leaves. Failure travels back as false, and the first message is kept. The room is retained
 * from construction on, because other scenes may cover or replace it during play.
 */
#include "bots/GuestRoomBot.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/guest_room/ClothWashView.h"
#include "game/levels/guest_room/RoomCleaning.h"
#include "game/levels/guest_room/RoomCleaning_data.h"
#include "game/shell/Loading_AD.h"
#include "game/widgets/Layout.h"
#include "game/widgets/coin_panal.h"
#include "game/widgets/vimor_Hand_Indication.h"

namespace bots {

namespace eng = engine;
using Phase = GuestRoomBot::Phase;

namespace {
constexpr int kTools = 17;
// Seconds allowed for things that the room brings on by itself, such as the dustbin, the basket or
// the curtain rod.
constexpr float kPatience = 10;

// Gives null for no scene, for a scene without exactly one child and for a child of another type,
// so callers can compare the result without checking the scene first.
template <typename Layer>
Layer* onlyChildAs(eng::Scene* scene) {
    return scene != nullptr && scene->getChildrenCount() == 1 ? dynamic_cast<Layer*>(scene->getChildren()[0]) : nullptr;
}

// The room marks a used-up tool by an opacity of exactly 254, which looks the same as 255; a slot
// at 255 still has work left.
bool finished(const eng::Sprite* slot) { return slot->getOpacity() == 254; }
}  // namespace

// When the room is not on show now, both pointers stay null and phase() answers Left. The
// reference taken here is given back in the destructor through m_kept, since leave() clears m_room
// earlier.
GuestRoomBot::GuestRoomBot(engine::testing::HeadlessHost& host, uint32_t seed) : Finger(host), m_seed(seed) {
    m_room = scene();
    m_kept = m_room;
    if (m_kept != nullptr) {
        static_cast<eng::Ref*>(m_kept)->retain();
    }
}

GuestRoomBot::~GuestRoomBot() {
    if (m_kept != nullptr) {
        static_cast<eng::Ref*>(m_kept)->release();
    }
}

RoomCleaning* GuestRoomBot::scene() const { return onlyChildAs<RoomCleaning>(m_host.director().getRunningScene()); }

std::string GuestRoomBot::context() const { return " (seed " + std::to_string(m_seed) + ")"; }

// Returns false in every case, so callers can write `return fail(...)` or `condition ||
// fail(...)`. Later messages are dropped, because they tend to follow from the first.
bool GuestRoomBot::fail(const std::string& what) {
    if (m_failure.empty()) {
        m_failure = what + context();
    }
    return false;
}

// Stages are tested from the last back to the first, since the mark of an earlier stage may still
// hold later: with the basket test on top, a tag of 2 would hide the paintings and all that
// follows.
Phase GuestRoomBot::phase() const {
    if (m_room == nullptr) {
        return Phase::Left;
    }
    const RoomCleaning& v = *m_room;
    if (scene() != m_room) {
        // Off show, the room can still be read because it is retained. A full basket (tag 2) means
        // that the washing machine covers it, unless WashingViewChange is already 2.
        return v.basket->getTag() == 2 && WashingViewChange != 2 ? Phase::Washing : Phase::Left;
    }
    if (coin_Vilmo_Kes_View->nextButton->getPosition().y > 0) {
        return Phase::End;
    }
    if (finished(v.toolSlot[17])) {
        return Phase::Flowers;
    }
    if (v.messyBlanket->getTag() == 5) {
        return Phase::Fridge;
    }
    if (v.messyBlanket->getTag() >= 1) {
        return Phase::Blanket;
    }
    if (v.messyPillow[1]->getTag() >= 1) {
        return Phase::Pillows;
    }
    if (v.painting[1]->getTag() >= 1) {
        return Phase::Paintings;
    }
    if (v.basket->getTag() == 2) {
        return Phase::Washing;
    }
    if (v.curtainWindow->getTag() == 10) {
        return Phase::Clothes;
    }
    if (finished(v.toolSlot[8])) {
        return Phase::Curtain;
    }
    if (v.drawerPanel->getTag() == 4) {
        return Phase::SecondTools;
    }
    if (v.dustbin->getTag() == 2) {
        return Phase::Drawer;
    }
    if (finished(v.toolSlot[4])) {
        return Phase::Garbage;
    }
    return Phase::FirstTools;
}

bool GuestRoomBot::playUntil(Phase stop) {
    for (int guard = 0; guard < 20; ++guard) {
        const Phase now = phase();
        // Needs Phase to be declared in playing order. A room already past `stop` counts as
        // success, and nothing is played.
        if (now >= stop) {
            return true;
        }
        if (!play(now)) {
            return false;
        }
        // A phase method that succeeds must also move the room on; without this check the same
        // phase would be replayed until the guard of 20 rounds ran out.
        if (phase() == now) {
            return fail("the level stays in phase " + std::to_string(static_cast<int>(now)));
        }
    }
    return fail("too many phases");
}

bool GuestRoomBot::play(Phase p) {
    switch (p) {
        case Phase::FirstTools:
            return useTools(1, 4);
        case Phase::Garbage:
            return garbage();
        case Phase::Drawer:
            return drawer();
        case Phase::SecondTools:
            return useTools(5, 8);
        case Phase::Curtain:
            return curtain();
        case Phase::Clothes:
            return clothes();
        case Phase::Washing:
            return washing();
        case Phase::Paintings:
            return paintings();
        case Phase::Pillows:
            return pillows();
        case Phase::Blanket:
            return blanket();
        case Phase::Fridge:
            return fridge();
        case Phase::Flowers:
            return flowers();
        case Phase::End:
            return leave();
        case Phase::Left:
            return true;
    }
    return false;
}

// --- Finger helpers --------------------------------------------------------------------------

bool GuestRoomBot::waitFor(const std::function<bool()>& done, float seconds, const std::string& what) {
    // The room leaving the screen (random input left the level) ends the wait at once.
    bool left = false;
    // `left` is set inside the step, before `done` is asked, so `done` is not run on a room that
    // has gone off show.
    const bool came = m_host.runUntil(
        [&] {
            left = scene() != m_room;
            return left || done();
        },
        seconds);
    return left ? fail(std::string(kLeftMessage) + " while waiting: " + what) : came || fail(what);
}

// Unlike waitFor, this does not end when the room leaves the screen, so it suits the waits in
// which a change of scene is the very thing expected.
bool GuestRoomBot::waitForScene(const std::function<bool()>& done, float seconds, const std::string& what) {
    return m_host.runUntil(done, seconds) || fail(what);
}

bool GuestRoomBot::waitForInput(float seconds) {
    // The message is built before the wait starts, so the tool and the count it names are those at
    // the beginning of the wait.
    return waitFor([this] { return m_room->touchLock == 0; }, seconds,
                   "the room stays locked (tool " + std::to_string(m_room->currentTool) + ", " +
                       std::to_string(m_room->toolCounter) + " tools used)");
}

eng::Vec2 GuestRoomBot::screenOf(eng::Vec2 roomPoint) const { return m_room->convertToWorldSpace(roomPoint); }

// Goes through the parent and the screen, so that a node nested in a panel or another picture also
// comes out in the room's own coordinates.
eng::Vec2 GuestRoomBot::roomPointOf(const eng::Node* node) const {
    return m_room->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

// Takes the middle of the box and not the position, which depends on where the arrow's picture is
// anchored. Callers use the result as a room point.
eng::Vec2 GuestRoomBot::arrowCentre(int number) const {
    const eng::Rect box = Hand_Vilmo_Kes_View->arrow(number)->getBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

void GuestRoomBot::pressAt(eng::Vec2 point) {
    m_finger = point;
    m_host.press(point);
    m_host.frames(1);
}

void GuestRoomBot::glideTo(eng::Vec2 point, int moves) {
    // Copied first, because each moveTo overwrites m_finger. From x 0 to x 100 in 5 moves the
    // finger stops at 20, 40, 60, 80 and 100; the last fraction is 1, so it ends on the point
    // itself.
    const eng::Vec2 from = m_finger;
    for (int i = 1; i <= moves; ++i) {
        moveTo(from + (point - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
}

bool GuestRoomBot::rubUntil(eng::Vec2 roomPoint, const std::function<bool()>& done, int maxMoves) {
    const eng::Vec2 at = screenOf(roomPoint);
    glideTo(at);
    // `done` is asked before each pair of moves, so rubbing stops soon after the spot is clean. A
    // limit of 240 allows 120 pairs, one pixel right and one pixel left, with a last look after
    // them.
    for (int moves = 0; moves < maxMoves; moves += 2) {
        if (done()) {
            return true;
        }
        rub(at, 2);
    }
    return done() || fail("rubbing did not finish");
}

bool GuestRoomBot::tapPicture(const std::string& picture) {
    if (!waitForInput()) {
        return false;
    }
    // Checked before tap(), which would only note a missing picture through `lost` and tap all the
    // same; here the caller gets false and can stop.
    if (find(picture) == nullptr && !m_host.runUntil([this, &picture] { return find(picture) != nullptr; }, 5)) {
        return fail(picture + " is not on screen");
    }
    tap(picture);
    m_host.frames(1);
    return true;
}

// --- The panel tools -------------------------------------------------------------------------

bool GuestRoomBot::useTools(int first, int last) {
    for (int tool = first; tool <= last; ++tool) {
        // A tool with two uses is taken up once for each.
        for (int use = 0; use < 3 && !finished(m_room->toolSlot[static_cast<size_t>(tool)]); ++use) {
            if (!useTool(tool)) {
                return false;
            }
        }
        if (!finished(m_room->toolSlot[static_cast<size_t>(tool)])) {
            // Three uses were not enough, or the last one left the slot unmarked. Later tools are
            // not tried, since the room expects them in order.
            return fail("tool " + std::to_string(tool) + " is not finished");
        }
    }
    return true;
}

bool GuestRoomBot::useTool(int tool) {
    if (!waitForInput()) {
        return false;
    }
    const eng::Sprite* slot = m_room->toolSlot[static_cast<size_t>(tool)];
    // A child waits for the slot to stop sliding before reaching for it.
    if (!waitFor(
            [this, slot] {
                return slot->getNumberOfRunningActions() == 0 && bots::onScreen(slot, m_host.centreOnScreen(slot));
            },
            5, "slot " + std::to_string(tool) + " is not on screen")) {
        return false;
    }
    pressAt(m_host.centreOnScreen(slot));
    // pressAt has already run one frame, so the room has had its chance to take the press.
    if (m_room->currentTool != tool) {
        return fail("tool " + std::to_string(tool) + " was not taken up");
    }
    const bool worked = workTool(tool);
    // Lets go even when the work failed, so that no finger stays down on the room.
    release();
    return worked;
}

// Where the finger goes so that the tool in the hand meets its target, and
// what says that the use is over. The tools ride above or below the finger by
// their own offsets; the drill, screws, screwdriver, bottle and towel aim at
// the hint arrow that the pick put over their target.
bool GuestRoomBot::workTool(int tool) {
    RoomCleaning& v = *m_room;
    const eng::Sprite* slot = v.toolSlot[static_cast<size_t>(tool)];
    // The slot has tag 1 while the tool is in use; any other tag means that this use has ended.
    auto used = [slot] { return slot->getTag() != 1; };
    // Rubs the spots one by one from index 1. A rotation other than 0 is the room's mark for a
    // cleaned spot, so spots done earlier are passed over, and `perSpot` limits the moves on each.
    auto rubFamily = [this](const std::vector<eng::Sprite*>& spots, eng::Vec2 fingerFromSpot, int perSpot) {
        for (size_t k = 1; k < spots.size(); ++k) {
            const eng::Sprite* spot = spots[k];
            if (spot->getRotation() != 0) {
                continue;
            }
            if (!rubUntil(
                    roomPointOf(spot) + fingerFromSpot, [spot] { return spot->getRotation() != 0; }, perSpot)) {
                return false;
            }
        }
        return true;
    };
    // For tools that ride 100 above the finger: a stain at (400, 300) is met with the finger at
    // (400, 200).
    const eng::Vec2 below{0, -100};
    // For the brooms, which hang below the finger: a spot at (400, 300) is met with the finger at
    // (400, 350).
    const eng::Vec2 above{0, 50};
    switch (tool) {
        case 1:
            return rubFamily(v.spongeDirt, below, 240);
        case 2:
        case 5:
            glideTo(screenOf(roomPointOf(tool == 2 ? v.wallStain : v.glassDirt) + below));
            return used() || fail("the spray missed");
        case 3:
            return rubUntil(roomPointOf(v.wallStain) + below, used, 240);
        case 4:
            return rubFamily(v.dustCleanerDirt, below, 130);
        case 6:
            return rubUntil(roomPointOf(v.glassDirt) + below, used, 240);
        case 7:
            return rubFamily(v.waterBroomDirt, above, 240);
        case 8:
            return rubFamily(v.dustBroomDirt, above, 130);
        case 9:
            // A rotation of 0 on the first hole means that it is not drilled yet, so the first use
            // goes to arrow 1 and the second to arrow 2.
            glideTo(screenOf(arrowCentre(v.drillHole[1]->getRotation() == 0 ? 1 : 2) + eng::Vec2(40, -125)));
            return used() || fail("the drill missed");
        case 10:
            glideTo(screenOf(roomPointOf(v.topHook) + below));
            return used() || fail("the hook missed");
        case 11:
            // The first screw's opacity records its progress: at 255 it still has to be placed, so
            // the aim is arrow 1, otherwise arrow 2.
            glideTo(screenOf(arrowCentre(v.screw[1]->getOpacity() == 255 ? 1 : 2) + below));
            return used() || fail("the screw missed");
        case 12:
            // Here 254 is the mark that sends the tool to arrow 1; once the first screw has
            // another opacity, arrow 2 is next.
            glideTo(screenOf(arrowCentre(v.screw[1]->getOpacity() == 254 ? 1 : 2) + eng::Vec2(135, -50)));
            return used() || fail("the screwdriver missed");
        case 13:
            return rubFamily(v.fridgeDirt, below, 130);
        case 14:
            return rubFamily(v.towelDirt, below, 130);
        case 15:
        case 16:
            glideTo(screenOf(arrowCentre(1) + below));
            return used() || fail("tool " + std::to_string(tool) + " missed its place");
        case 17:
            return rubUntil({512, 300}, used, 120);
        default:
            return fail("no tool " + std::to_string(tool));
    }
}

// --- Loose things ----------------------------------------------------------------------------

bool GuestRoomBot::garbage() {
    RoomCleaning& v = *m_room;
    if (!waitFor([&v] { return v.dustbin->getTag() == 1 && v.touchLock == 0; }, kPatience, "no dustbin")) {
        return false;
    }
    // The finger stays 100 below the piece it carries: aim it under the dustbin's opening.
    const eng::Vec2 underBin = screenOf({1000, 70});
    for (int i = 1; i <= 10; ++i) {
        // Tag 10 marks a piece that has landed, here as for the drawer things and the clothes.
        if (v.garbage[static_cast<size_t>(i)]->getTag() == 10) {
            continue;
        }
        if (!waitForInput()) {
            return false;
        }
        const std::string picture = layout::numbered("KZMU_garbeg_%d.png", i);
        carry(picture, underBin);
        // A second finger touching the room while one carries a piece changes nothing.
        m_host.press(screenOf({512, 600}), 1);
        m_host.release(screenOf({512, 600}), 1);
        release();
        if (v.garbage[static_cast<size_t>(i)]->getTag() != 10) {
            return fail(picture + " did not land");
        }
        // Tried once, straight after piece 5 lands. If that piece was in the bin before this call,
        // the skip above leaves the pop-up out.
        if (i == 5 && !backKeyAndStay()) {
            return false;
        }
    }
    return waitFor([&v] { return v.drawerPanel->getTag() == 1; }, 6, "no drawer panel");
}

// The back key while a piece flies into the bin: the pop-up pauses the
// room, and its no button lets the flight and the level go on.
bool GuestRoomBot::backKeyAndStay() {
    m_host.keyPress(eng::KeyCode::Back);
    m_host.keyRelease(eng::KeyCode::Back);
    if (open_check != 1) {
        return fail("the back key opened no pop-up");
    }
    m_host.frames(10);
    tap("Exit_PopUp_NO.png");
    m_host.frames(1);
    // Both conditions count: a closed pop-up over a director still paused would freeze every later
    // wait.
    return (open_check == 0 && !m_host.director().isPaused()) || fail("the pop-up's no left the room paused");
}

bool GuestRoomBot::drawer() {
    RoomCleaning& v = *m_room;
    for (int i = 1; i <= 5; ++i) {
        const auto n = static_cast<size_t>(i);
        // The panel's tag runs from 1 (things to place) through 2 (waiting for a tap) and 3
        // (close-up open) to 4 (done). Past 1 this loop has nothing left to place.
        if (v.drawerPanel->getTag() != 1 || v.drawerObject[n]->getTag() == 10) {
            continue;
        }
        if (!waitForInput()) {
            return false;
        }
        carry(layout::numbered("KZMU_drower_obj_%d.png", i),
              screenOf(roomPointOf(v.drawerShadow[n]) + eng::Vec2(0, -60)));
        release();
        if (v.drawerObject[n]->getTag() != 10) {
            return fail("drawer thing " + std::to_string(i) + " did not land");
        }
    }
    if (v.drawerPanel->getTag() == 2) {
        // The hand taps the drawer: tap where it points.
        if (!waitForInput()) {
            return false;
        }
        m_host.tap(screenOf(roomPointOf(v.coverAnim)));
        m_host.frames(1);
        if (v.drawerPanel->getTag() != 3) {
            return fail("the drawer did not open");
        }
    }
    for (int d = 1; d <= 5; ++d) {
        const auto n = static_cast<size_t>(d);
        // In the close-up the landing mark sits on the shadow, not on the thing carried to it.
        if (v.zoomShadow[n]->getTag() == 10) {
            continue;
        }
        if (!waitForInput()) {
            return false;
        }
        carry(layout::numbered("KZMU_d_obj_%d.png", d), screenOf(roomPointOf(v.zoomShadow[n]) + eng::Vec2(0, -30)));
        release();
        if (v.zoomShadow[n]->getTag() != 10) {
            return fail("close-up thing " + std::to_string(d) + " did not land");
        }
    }
    return waitFor([&v] { return v.drawerPanel->getTag() == 4; }, 1, "the drawer is not done");
}

bool GuestRoomBot::curtain() {
    RoomCleaning& v = *m_room;
    // At tag 0 or 1 the window has yet to be opened by a tap; a higher tag means that was done,
    // and the tap is skipped.
    if (v.curtainWindow->getTag() <= 1) {
        if (!waitFor([&v] { return v.curtainWindow->getTag() == 1; }, kPatience, "the curtain never opens") ||
            !tapPicture("KZMU_broken_curtain_bg.png")) {
            return false;
        }
    }
    for (int i = 1; i <= 2; ++i) {
        // A broken piece at full opacity is still hanging; one that has been tapped away is not
        // looked for again.
        if (v.curtainWindow->getTag() == 2 && v.brokenPiece[static_cast<size_t>(i)]->getOpacity() == 255 &&
            !tapPicture(layout::numbered("KZMU_broken_curtain_%d.png", i))) {
            return false;
        }
    }
    if (!useTools(9, 12)) {
        return false;
    }
    // The taps must come in this order: rod, curtain design, done button. The `||` chain stops at
    // the first that fails.
    if (!waitFor([&v] { return v.curtainWindow->getTag() == 4; }, kPatience, "the rod never comes") ||
        !tapPicture("KZMU_Curtain_stick.png") || !tapPicture(layout::numbered("KZMU_Curtain_thume_%d.png", kDesign)) ||
        !tapPicture("done_button.png")) {
        return false;
    }
    return v.curtainWindow->getTag() == 10 || fail("done did not close the curtain");
}

bool GuestRoomBot::clothes() {
    RoomCleaning& v = *m_room;
    if (!waitFor([&v] { return v.basket->getTag() == 1 && v.touchLock == 0; }, kPatience, "no basket")) {
        return false;
    }
    // As with the garbage, the finger aims below the opening, because the cloth rides above it.
    const eng::Vec2 underBasket = screenOf({940, 90});
    for (int i = 1; i <= 4; ++i) {
        if (v.cloth[static_cast<size_t>(i)]->getTag() == 10) {
            continue;
        }
        if (!waitForInput()) {
            return false;
        }
        carry(layout::numbered("KZMU_clouth_%d.png", i), underBasket);
        release();
        if (v.cloth[static_cast<size_t>(i)]->getTag() != 10) {
            return fail("cloth " + std::to_string(i) + " did not land");
        }
    }
    // The last cloth makes the room push the washing machine, so the room is expected to go off
    // show here and waitFor would report that as a failure.
    return waitForScene([this] { return onlyChildAs<ClothWashView>(m_host.director().getRunningScene()) != nullptr; },
                        4, "the washing machine was not pushed");
}

// The washing machine's own bot plays it; here the bot only waits for the room
// to come back on top and take touches.
bool GuestRoomBot::washing() {
    // Being on top again is not enough: the touch lock must open too, or the next phase would
    // start on a locked room. The 120 s leave time for the whole wash.
    return waitForScene([this] { return scene() == m_room && m_room->touchLock == 0; }, 120,
                        "the room never came back from the washing machine");
}

// --- After the washing -----------------------------------------------------------------------

bool GuestRoomBot::paintings() {
    for (int i = 1; i <= 3; ++i) {
        if (m_room->painting[static_cast<size_t>(i)]->getTag() == 1 &&
            !tapPicture(layout::numbered("KZMU_painting_%d.png", i))) {
            return false;
        }
    }
    return true;
}

bool GuestRoomBot::pillows() {
    RoomCleaning& v = *m_room;
    // Only pillows 1 and 3 go away by a tap; pillow 2 has to be carried.
    for (int i : {1, 3}) {
        if (v.messyPillow[static_cast<size_t>(i)]->getTag() == 1 &&
            !tapPicture(layout::numbered("KZMU_n_p_pillows_%d.png", i))) {
            return false;
        }
    }
    if (!waitForInput()) {
        return false;
    }
    // Pillow 2 is carried under the finger onto the arrow that the pick puts over its place.
    press("KZMU_n_p_pillows_2.png");
    // The arrow is read after the press, since its place is set only by the pick.
    glideTo(screenOf(arrowCentre(1)));
    release();
    return v.messyPillow[2]->getTag() == 3 || fail("pillow 2 did not land");
}

bool GuestRoomBot::blanket() {
    RoomCleaning& v = *m_room;
    const char* taps[] = {"KZMU_n_p_blanket.png", "KZMU_blanket_n_p.png", "KZMU_blanket_anim_1.png",
                          "KZMU_blanket_anim_2.png"};
    while (v.messyBlanket->getTag() >= 1 && v.messyBlanket->getTag() <= 4) {
        const int stage = v.messyBlanket->getTag();
        // Tags 1 to 4 pick the picture by stage: tag 3 taps the third entry,
        // "KZMU_blanket_anim_1.png". The last tap brings tag 5, which ends the loop and starts the
        // fridge phase.
        if (!tapPicture(taps[stage - 1])) {
            return false;
        }
        // Without this a tap that is not taken would repeat for ever, as the loop has no other
        // limit.
        if (v.messyBlanket->getTag() == stage) {
            return fail("the blanket did not take the tap");
        }
    }
    return true;
}

bool GuestRoomBot::fridge() {
    RoomCleaning& v = *m_room;
    if (v.fridgeDust->getTag() == 1 && !tapPicture("KZMU_Refrigerator_bg_dust.png")) {
        return false;
    }
    if (!useTools(13, 14)) {
        return false;
    }
    // Tag 2 means that the door has been dealt with, so a resumed run goes straight on to tools 15
    // to 17.
    if (v.fridgeDoorOpen->getTag() != 2) {
        if (!waitFor([&v] { return v.fridgeDoorOpen->getTag() == 1; }, kPatience, "the fridge door never opens") ||
            !tapPicture("KZMU_Refrigerator_door_open.png")) {
            return false;
        }
    }
    return useTools(15, 17);
}

// The eight flowers the random draw grew are read back from the scene.
bool GuestRoomBot::flowers() {
    RoomCleaning& v = *m_room;
    if (!waitForInput(30)) {
        return false;
    }
    // All three conditions are needed: a flower not drawn this time is hidden, and one still
    // growing has not reached both opacity 254 and scale 1.
    auto grown = [](const eng::Sprite* f) { return f->isVisible() && f->getOpacity() == 254 && f->getScale() == 1; };
    // The last flower is still growing when input opens: wait, as a child would, until all have grown.
    // Random input may have tapped some of them away already: the room counts those.
    auto count = [&v, grown] {
        return std::count_if(v.flower.begin() + 1, v.flower.end(), [grown](const eng::Sprite* f) { return grown(f); });
    };
    // Flowers tapped away earlier no longer count as grown, so the room's own tally is added: 2
    // tapped and 6 standing make the eight.
    if (!waitFor([&v, count] { return count() + v.doneCount >= guest_room::kFlowersToGrow; }, 2,
                 "eight flowers never grew")) {
        return false;
    }
    for (size_t i = 1; i <= 11; ++i) {
        eng::Sprite* f = v.flower[i];
        if (grown(f)) {
            // Taps the node's own centre rather than a picture name, so each grown flower gets its
            // own tap.
            m_host.tap(m_host.centreOnScreen(f));
            m_host.frames(1);
        }
    }
    // The same condition by which phase() recognises End, so playUntil sees the phase move on.
    return waitFor([] { return coin_Vilmo_Kes_View->nextButton->getPosition().y > 0; }, 3, "the level never ends");
}

bool GuestRoomBot::leave() {
    // Read before the tap, because the button changes LEVELNO and the check compares against the
    // old value.
    const int level = LEVELNO;
    tap("next_button.png");
    // The button bounces before it moves the level on.
    if (!waitForScene([level] { return LEVELNO == level + 1; }, 2, "the next button did not move the level on")) {
        return false;
    }
    // From here phase() answers Left. Methods that read m_room must not be called any more, while
    // m_kept still holds the reference for the destructor.
    m_room = nullptr;
    return waitForScene([this] { return onlyChildAs<Loading_AD>(m_host.director().getRunningScene()) != nullptr; }, 1,
                        "no ad break");
}

}  // namespace bots
