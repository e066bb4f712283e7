#include "bots/ParkingBot.h"

#include <string>

#include "engine/media/AudioRecorder.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Skeleton.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/parking/Parking_View.h"
#include "game/levels/parking/Parking_View_data.h"
#include "game/shell/Level_Scene.h"
#include "game/widgets/Hand_Indication.h"
#include "game/widgets/Layout.h"

namespace bots {
namespace {

namespace eng = engine;
using parking::kArmed;
// A carried tool or item goes to its target in four moves, one a frame.
constexpr int kCarryMoves = 4;

// Nodes not yet in play may keep the default tag, -1, as well: where that
// matters, what is armed is also on screen or its job's turn has come.
bool armed(const eng::Node* node) { return node->getTag() == kArmed; }

// Every piece of litter is in the bin: the pipe's turn has come.
bool allBinned(const Parking_View& v) {
    for (size_t i = 1; i < v.litter.size(); ++i) {
        if (v.litter[i]->getTag() != parking::kWaiting) {
            return false;
        }
    }
    return true;
}

}  // namespace

Parking_View* ParkingBot::scene() const { return shown<Parking_View>(); }

bool ParkingBot::ended() const {
    const Parking_View* v = scene();
    return v != nullptr && v->character->getPosition() == v->characterEndPos &&
           v->character->getCurrent(0) != nullptr && v->character->getCurrent(0)->getAnimationName() == "happy";
}

bool ParkingBot::settle(float seconds) {
    return waitUntil(
        [this] {
            const Parking_View* v = scene();
            return v == nullptr || (!v->isDragging && v->background->getNumberOfRunningActions() == 0);
        },
        seconds, "the parking area to settle");
}

eng::Vec2 ParkingBot::roomPoint(eng::Vec2 point) const { return view().convertToWorldSpace(point); }

void ParkingBot::tapAt(eng::Vec2 point) {
    m_host.tap(point);
    m_host.frames(1);
}

bool ParkingBot::playNext() {
    const auto keep = keepAlive(scene());
    if (!check(scene() != nullptr, "the parking area left the screen") || !settle()) {
        return false;
    }
    Parking_View& v = view();
    // What is armed now, latest job first (a finished job's nodes are disarmed).
    if (v.character->getPosition() == v.characterEndPos) {
        ending();
    } else if (auto tool =
                   [&v] {
                       // Thumbnails not yet in play keep the default tag too: a
                       // tool is ready once it rests at its place in the panel.
                       for (int t = Parking_View::kTools; t >= 3; --t) {
                           const eng::Sprite* thumb = v.toolThumb[static_cast<size_t>(t)];
                           if (armed(thumb) && thumb->getPosition() == v.toolPos[t] &&
                               thumb->getNumberOfRunningActions() == 0) {
                               return t;
                           }
                       }
                       return 0;
                   }();
               tool != 0) {
        useTool(tool);
    } else if (armed(v.lightSwitch)) {
        lightSwitch();
    } else if (armed(v.wheelCap) && onScreen(v.wheelCap, m_host.centreOnScreen(v.wheelCap))) {
        wheelCap();
    } else if (armed(v.wheelSpot)) {
        wheelSpot();
    } else if (armed(v.wallPipe) && allBinned(v)) {
        tapAt(where("PV_Water_Pipe.png"));
        check(v.wallPipe->getTag() == parking::kWaitingOrUsed, "the pipe did not open");
        check(!Hand_Parking_View->singleArrow->isVisible(), "the arrow still hops on the pipe");
    } else if (armed(v.toolThumb[2])) {
        fire();
    } else if (v.carIndex <= 5 && armed(v.car[static_cast<size_t>(v.carIndex)])) {
        car();
    } else {
        for (int k = 1; k <= 3; ++k) {
            if (armed(v.cableEnd[static_cast<size_t>(k)])) {
                cable(k);
                return !failed();
            }
        }
        for (int i = 1; i <= 4; ++i) {
            if (armed(v.litter[static_cast<size_t>(i)])) {
                litter(i);
                return !failed();
            }
        }
        // Between two jobs nothing is armed for a moment.
        m_host.advance(0.25f);
    }
    return !failed();
}

bool ParkingBot::leave() {
    if (!check(ended(), "the parking area has not ended")) {
        return false;
    }
    // No next button: the child leaves by the back key and the pop-up's yes.
    m_host.keyRelease(eng::KeyCode::Back);
    m_host.frames(30);
    const std::vector<eng::Node*> yes = m_host.findByPicture("Exit_PopUp_YES.png");
    if (!check(yes.size() == 1, "no exit pop-up over the parking area")) {
        return false;
    }
    m_host.tap(m_host.centreOnScreen(yes[0]));
    m_host.frames(2);
    return check(shown<Level_Scene>() != nullptr, "the exit pop-up's yes did not open the level select");
}

void ParkingBot::car() {
    Parking_View& v = view();
    const int k = v.carIndex;
    tapAt(where("PV_Car_Extra_" + std::to_string(k) + ".png"));
    check(v.tappedCar == k, "car " + std::to_string(k) + " was not tapped");
    check(v.carIndex == k + 1, "car " + std::to_string(k) + " did not drive away");
}

// The extinguisher's contact point rides 100 left of and 180 above the
// finger: the finger goes below and right of the first fire still burning.
void ParkingBot::fire() {
    Parking_View& v = view();
    pressAt(where("PV_Thumb_Tool_2.png"));
    if (!check(v.isDragging && v.currentTool == 2, "the extinguisher was not taken")) {
        return release();
    }
    size_t fire = 1;
    while (fire + 1 < v.fireSpot.size() && v.fireSpot[fire]->getTag() != kArmed) {
        ++fire;
    }
    carryTo(roomPoint(v.fireSpot[fire]->getPosition() + eng::Vec2(100, -180)), kCarryMoves);
    check(v.fireSpot[fire]->getTag() == parking::kWaiting, "fire " + std::to_string(fire) + " is still burning");
    check(!v.isDragging, "the extinguisher is still held");
    release();
    bool anyBurning = false;
    for (size_t f = 1; f < v.fireSpot.size(); ++f) {
        anyBurning = anyBurning || armed(v.fireSpot[f]);
    }
    if (!anyBurning) {
        if (waitUntil([&v] { return armed(v.litter[1]); }, 10, "the bin")) {
            check(m_host.audio().effectState(v.fireSoundId) == eng::AudioRecorder::EffectState::Stopped,
                  "the fire still crackles");
        }
    }
}

// A carried item rides 110 above the finger; the bin's mouth is at (58..168, 108..158).
void ParkingBot::litter(int i) {
    Parking_View& v = view();
    eng::Sprite* item = v.litter[static_cast<size_t>(i)];
    pressAt(where("PV_Tool_1_Dirt_" + std::to_string(i) + ".png", false));
    if (!check(v.heldLitter == i, "litter " + std::to_string(i) + " was not taken")) {
        return release();
    }
    carryTo(roomPoint({113, 23}), kCarryMoves);
    check(item->getTag() == parking::kWaiting, "litter " + std::to_string(i) + " missed the bin");
    release();
    bool anyLeft = false;
    for (int k = 1; k <= 4; ++k) {
        anyLeft = anyLeft || armed(v.litter[static_cast<size_t>(k)]);
    }
    if (!anyLeft && waitUntil([&v] { return armed(v.wallPipe); }, 5, "the pipe to be armed")) {
        // Once every fall has ended, the bin is gone and the arrow still hops on the pipe.
        m_host.advance(1);
        check(v.toolUse[1]->getScale() == 0, "the bin is still there");
        check(Hand_Parking_View->singleArrow->isVisible(), "no arrow on the pipe");
    }
}

bool ParkingBot::pickUp(int tool) {
    Parking_View& v = view();
    pressAt(where(v.thumbFile[static_cast<size_t>(tool)]));
    if (!check(v.isDragging && v.currentTool == tool, "tool " + std::to_string(tool) + " was not taken")) {
        release();
        return false;
    }
    return true;
}

// The hose is picked up where the hand hint starts: its thumbnail stands
// mostly off screen.
bool ParkingBot::pickUpHose(int tool) {
    Parking_View& v = view();
    eng::Sprite* thumb = v.toolThumb[static_cast<size_t>(tool)];
    if (!waitUntil([thumb] { return thumb->getNumberOfRunningActions() == 0; }, 5, "the hose to come")) {
        return false;
    }
    pressAt(roomPoint(layout::at({72.11f, 280.8f})));
    if (!check(v.isDragging && v.currentTool == tool, "hose " + std::to_string(tool) + " was not taken")) {
        release();
        return false;
    }
    carryTo(m_finger + eng::Vec2(2, 0), 1);
    return true;
}

void ParkingBot::useTool(int tool) {
    if (tool <= 6) {
        pipeTool(tool);
    } else if (tool <= 12) {
        washTool(tool);
    } else {
        injuryTool(tool);
    }
}

// In the close-up: the cloth (carried 120 above the finger) rubs the dirt
// off, the drill (contact 140 right of and 25 above the finger) and the new
// part meet the old part, and the glue (contact 65 left of and 100 above)
// meets the fitted part.
void ParkingBot::pipeTool(int tool) {
    Parking_View& v = view();
    if (!pickUp(tool)) {
        return;
    }
    // The new part goes where the old part stood before the drill took it out.
    if (tool <= 4 || !m_oldPartKnown) {
        m_oldPart = v.convertToNodeSpace(v.pipePopup->convertToWorldSpace(v.pipePopupPart->getPosition()));
        m_oldPartKnown = true;
    }
    const eng::Vec2 oldPart = m_oldPart;
    switch (tool) {
        case 3: {
            const eng::Vec2 dirt = roomPoint(v.pipeDirtShadow->getPosition() - eng::Vec2(0, 120));
            carryTo(dirt, kCarryMoves);
            for (int i = 0; i < 400 && v.isDragging; ++i) {
                moveTo(dirt + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
            }
            check(!v.isDragging, "the pipe's dirt is still on");
            check(v.pipePopupDirt->getOpacity() == 0, "the pipe's dirt still shows");
            break;
        }
        case 4:
            carryTo(roomPoint(oldPart - eng::Vec2(140, 25)), kCarryMoves);
            check(!v.isDragging, "the drill missed the old part");
            break;
        case 5:
            carryTo(roomPoint(oldPart - eng::Vec2(0, 120)), kCarryMoves);
            check(!v.isDragging, "the new part missed its place");
            break;
        default:
            carryTo(roomPoint(v.toolUse[5]->getPosition() - eng::Vec2(-65, 100)), kCarryMoves);
            check(!v.isDragging, "the glue missed the fitted part");
            break;
    }
    release();
}

// The valve spot is invisible: the child taps where the arrow hops.
void ParkingBot::wheelSpot() {
    Parking_View& v = view();
    check(v.pipePopup->getScale() == 0, "the pipe's close-up is still open");
    check(!(v.wallPipe->isVisible() && v.wallPipe->getOpacity() > 0), "the wall pipe still shows");
    tapAt(roomPoint(Hand_Parking_View->singleArrow->getPosition()));
    check(v.wheelSpot->getTag() == parking::kWaitingOrUsed, "the valve did not open");
}

void ParkingBot::wheelCap() {
    Parking_View& v = view();
    tapAt(where("PV_Top_Rounder.png"));
    check(v.wheelCap->getTag() == parking::kWaiting, "the cap did not turn");
    if (armed(v.toolThumb[7])) {
        return;
    }
    // After the second turn the hose comes.
    m_host.runUntil([&v] { return armed(v.wheelCap) || armed(v.toolThumb[7]); }, 8);
    if (armed(v.toolThumb[7])) {
        check(m_host.runUntil(
                  [&v] {
                      return v.toolThumb[7]->getNumberOfRunningActions() == 0 &&
                             v.toolThumb[7]->getPosition() == v.toolPos[7];
                  },
                  8),
              "the hose never came");
        check(v.wheelPopup->getScale() == 0, "the wheel's close-up is still open");
    }
}

// Rubs the held tool's contact point over `target` until `done` says so or
// the tool is no longer held. Where the contact point rides from the finger
// is read off the last move.
template <typename Done>
void ParkingBot::work(const eng::Node* target, Done done, int moves) {
    Parking_View& v = view();
    const eng::Vec2 offset = v.hotSpot->getPosition() - v.convertToNodeSpace(m_finger);
    const eng::Vec2 aim = roomPoint(target->getPosition() - offset);
    carryTo(aim, 2);
    for (int i = 0; i < moves && v.isDragging && !done(); ++i) {
        moveTo(aim + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
    }
}

// Works each target of a family in turn, as the arrow shows them.
template <typename Ready>
void ParkingBot::workAll(std::vector<eng::Sprite*>& family, Ready ready) {
    for (size_t i = 1; i < family.size() && view().isDragging; ++i) {
        eng::Sprite* target = family[i];
        if (ready(target)) {
            work(target, [&] { return !ready(target); });
        }
    }
}

void ParkingBot::washTool(int tool) {
    Parking_View& v = view();
    const bool hose = tool == 7 || tool == 9;
    if (!(hose ? pickUpHose(tool) : pickUp(tool))) {
        return;
    }
    if (!hose) {
        carryTo(m_finger + eng::Vec2(2, 0), 1);
    }
    auto notClear = [](const eng::Sprite* s) { return s->getOpacity() != 0; };
    switch (tool) {
        case 7:
            workAll(v.fireSpot, notClear);
            check(!v.isDragging, "the fire places are not washed");
            break;
        case 8:
            workAll(v.bubble, [](const eng::Sprite* b) { return b->getTag() == kArmed; });
            check(!v.isDragging, "the car is not soaped");
            break;
        case 9:
            workAll(v.bubble, [](const eng::Sprite* b) { return b->getTag() == parking::kUsed; });
            check(!v.isDragging, "the bubbles are not rinsed");
            break;
        case 10:
            work(v.towelDirt, [&v] { return v.towelDirt->getOpacity() == 0; });
            check(!v.isDragging, "the towel's dirt is still on");
            break;
        case 11:
            workAll(v.sprayDirt, notClear);
            check(!v.isDragging, "the spray spots are still on");
            break;
        default:
            work(v.burnSpot[1], [&v] { return v.burnSpot[1]->getOpacity() == 0; });
            check(!v.isDragging, "the last mark is still on");
            break;
    }
    release();
    if (tool == 12) {
        waitUntil([&v] { return armed(v.lightSwitch); }, 6, "the light switch to be armed");
    }
}

// The switch is invisible: the child taps where the arrow hops.
void ParkingBot::lightSwitch() {
    Parking_View& v = view();
    tapAt(roomPoint(Hand_Parking_View->singleArrow->getPosition()));
    check(v.lightSwitch->getTag() == parking::kUsed, "the light board did not open");
}

// Each cable is held at its loose end and joined by a short wiggle there.
void ParkingBot::cable(int k) {
    Parking_View& v = view();
    eng::Sprite* end = v.cableEnd[static_cast<size_t>(k)];
    pressAt(roomPoint(end->getPosition()));
    if (!check(v.isDragging, "cable " + std::to_string(k) + " was not taken")) {
        return release();
    }
    carryTo(m_finger + eng::Vec2(1, 0), 1);
    check(end->getTag() == parking::kWaiting, "cable " + std::to_string(k) + " was not joined");
    release();
    bool anyLeft = false;
    for (int c = 1; c <= 3; ++c) {
        anyLeft = anyLeft || armed(v.cableEnd[static_cast<size_t>(c)]);
    }
    if (!anyLeft && waitUntil([&v] { return v.lightPopup->getPosition() == eng::Vec2(10000, 10000); }, 3,
                              "the light board to close")) {
        check(m_host.audio().effectState(v.toolSoundId) == eng::AudioRecorder::EffectState::Stopped,
              "the tool sound still plays");
    }
}

// Carries the held tool until the tool itself covers `target` (the heart
// check and the drink are placed, not rubbed).
void ParkingBot::place(eng::Vec2 target) {
    Parking_View& v = view();
    carryTo(m_finger + eng::Vec2(1, 0), 1);
    const int tool = v.currentTool;
    const eng::Vec2 offset = v.toolUse[static_cast<size_t>(tool)]->getPosition() - v.convertToNodeSpace(m_finger);
    carryTo(roomPoint(target - offset), 3);
    check(!v.isDragging, "tool " + std::to_string(tool) + " was not placed");
    release();
}

void ParkingBot::injuryTool(int tool) {
    Parking_View& v = view();
    if (!pickUp(tool)) {
        return;
    }
    if (tool == 13) {
        return place(layout::at({820.28f, 463.2f}));
    }
    if (tool == 14) {
        return place(v.mouthSpot);
    }
    carryTo(m_finger + eng::Vec2(2, 0), 1);
    if (tool == 15) {
        workAll(v.injurySpot, [](const eng::Sprite* s) { return s->getOpacity() != 0; });
        check(!v.isDragging, "the injuries are still there");
    } else {
        work(
            v.injurySpot[1], [] { return false; }, 3);
        check(!v.isDragging, "tool " + std::to_string(tool) + " missed the face");
    }
    release();
}

// The ending: the treatment slots shown, the injuries hidden, "happy" queued.
void ParkingBot::ending() {
    Parking_View& v = view();
    for (const char* slot : {"Face_Cream_Drop", "Patto_Use", "Tap_Use"}) {
        check(v.character->findSlot(slot)->color.a == 1, std::string(slot) + " is not shown at the end");
    }
    for (const char* slot : {"Face_injari", "left_hand_Dust", "Right_hand_Dust"}) {
        check(v.character->findSlot(slot)->color.a == 0, std::string(slot) + " still shows at the end");
    }
    waitUntil([this] { return ended(); }, 4, "the guest to be happy");
}

}  // namespace bots
