// The fire room's electric box, opened from the wall once the room is clean:
// switch its three switches off, pull its three plugs, unscrew the cover's
// four screws one pick-up at a time, take the cover off, throw the burnt board
// away and put the new one in, put the cover back, screw it down again, push
// each plug into its own socket (a wrong socket gives a shock) and switch the
// switches on. Taps mark switches and plugs; the finger's lift after the
// third of a group completes it.
#include <array>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "game/levels/washroom/Door_View.h"
#include "game/levels/washroom/Door_View_data.h"
#include "game/levels/washroom/Door_View_moves.h"
#include "game/widgets/Layout.h"
#include "game/widgets/Sound.h"

using namespace washroom;

namespace {
using engine::Vec2;
using layout::at;
using layout::later;
using sound::play;

constexpr int kFire = 3;
constexpr int kShock = 666;
// Where the loose plugs wait to be put back: plug 3 on the left, plug 1 in the
// middle, plug 2 on the right, not in the order of their sockets.
constexpr Vec2 kPlugRests[] = {{546.25354f, 63.600178f}, {646.25354f, 63.600178f}, {446.197144f, 63.600178f}};
// Where a plug pushed into its own socket lands.
constexpr Vec2 kSocketLandings[] = {{423.661896f, 104.000214f}, {547.154907f, 104.000214f}, {667.943787f, 99.200241f}};
// The plug's hot spot, above the finger; the screwdriver's tip, right of and below it.
constexpr Vec2 kPlugReach{0, 30};
constexpr Vec2 kDriverTip{80, -40};
constexpr Vec2 kBoardInPlace{544.450684f, 290.400299f};
constexpr Vec2 kCoverInPlace{545.352112f, 290.400299f};
constexpr Vec2 kBoardWaiting{549.859131f, 92.400154f};
constexpr Vec2 kBoardHintFrom{511.098602f, 61.200218f};
constexpr Vec2 kBoardHintTo{532.732422f, 252.000275f};

/// The screwdriver's two passes over the four screws: out at 28, back in at 42.
struct ScrewPass {
    int inUse;
    std::array<int, 5> DV::*state;
    DV::Sprites DV::*markers;
    Vec2 nudge;     // the driver's turn after it lands on the screw
    Vec2 tools[4];  // where the driver lands on screw k
};
constexpr ScrewPass kScrewOut{
    28,
    &DV::screwOutState,
    &DV::screwMarkers,
    {-10, 20},
    {{301.971771f, 381.600311f}, {652.619751f, 385.200287f}, {652.619751f, 290.400299f}, {299.267517f, 291.600281f}}};
constexpr ScrewPass kScrewIn{
    42,
    &DV::screwInState,
    &DV::screwMarkers2,
    {10, -20},
    {{291.971771f, 401.600311f}, {642.619751f, 405.200287f}, {642.619751f, 310.400299f}, {289.267517f, 311.600281f}}};

void slideFromLeft(engine::Node* node, float delay) {
    node->runAction(engine::Sequence::create(
        wait(delay), engine::EaseBackOut::create(engine::MoveBy::create(kSlideSeconds, {kSlide, 0}))));
}

// One switch tap: the first switch of the three under the finger whose state is 0.
bool tapSwitch(Door_View& view, std::array<int, 4>& states, DV::Sprites& from, DV::Sprites& to) {
    using Method = void (Door_View::*)(float);
    constexpr Method kSparkles[] = {&DV::Switch_Particle1, &DV::Switch_Particle2, &DV::Switch_Particle3};
    for (size_t k = 1; k <= 3; ++k) {
        if (states[k] != 0 || !from[k]->getBoundingBox().containsPoint(view.finger)) {
            continue;
        }
        states[k] = 1;
        view.acceptTap(kWoodSound);
        view.switchMarkers[k]->setVisible(false);
        from[k]->setVisible(false);
        to[k]->setVisible(true);
        view.scheduleOnce(kSparkles[k - 1], kTargetPraiseDelay);
        return true;
    }
    return false;
}

// A screw under the driver's tip, of those the pass has not taken yet: the
// driver lands on it and turns it, the screw comes out (or goes in), and the
// driver goes home; one pick-up takes one screw.
bool driveScrew(Door_View& view, const ScrewPass& pass) {
    using Method = void (Door_View::*)(float);
    constexpr Method kBolts[] = {&DV::Bolt1_ETC, &DV::Bolt2_ETC, &DV::Bolt3_ETC, &DV::Bolt4_ETC};
    DV::Sprites& tool = view.boxDriverTool;
    tool[1]->setPosition(view.finger);
    tool[2]->setPosition(view.finger);
    view.boxDriverHitBox->setPosition(view.finger + kDriverTip);
    std::array<int, 5>& states = view.*pass.state;
    DV::Sprites& markers = view.*pass.markers;
    const bool out = pass.inUse == kScrewOut.inUse;
    for (size_t k = 1; k <= 4; ++k) {
        if (states[k] != 0 || !Door_View::dropsOn(view.boxDriverHitBox, markers[k])) {
            continue;
        }
        states[k] = 1;
        view.problemStep[kFire] = pass.inUse + 1;
        park(markers[k]);
        for (size_t f = 1; f <= 2; ++f) {
            tool[f]->runAction(engine::Sequence::create(
                engine::JumpTo::create(0.5f, at(pass.tools[k - 1]), 50, 1), engine::MoveBy::create(0.75f, pass.nudge),
                wait(0.25f), engine::MoveTo::create(1, view.toolHome), engine::Hide::create()));
        }
        const DV::Sprites& frames = view.screws[k];
        if (out) {
            hideLater(frames[1], 0.75f);
            frames[3]->runAction(engine::Sequence::create(wait(1), engine::Show::create(), wait(0.5f),
                                                          engine::MoveBy::create(1, {0, -800}), engine::Hide::create(),
                                                          engine::MoveTo::create(0.01f, frames[1]->getPosition())));
        } else {
            hideLater(frames[3], 0.75f);
            showLater(frames[1], 1);
        }
        frames[2]->runAction(
            engine::Sequence::create(wait(0.75f), engine::Show::create(), wait(0.25f), engine::Hide::create()));
        view.scheduleOnce(&Door_View::ScrewDriver_ShowHide, 0.5f);
        view.scheduleOnce(&Door_View::BoltRotate_Sound, 0.5f);
        view.scheduleOnce(&Door_View::ToolBack_Sound, 1.5f);
        view.scheduleOnce(kBolts[k - 1], 2);
        showLater(view.boxDriverIcon, 2.5f);
        hintOff(view.hintHand);
        view.stepLater(kFire, 2.6f, pass.inUse - 1);
        return true;
    }
    return false;
}

// All four screws of a pass done: the screwdriver's panel leaves with its tick.
// After the first pass the cover can come off; after the second the loose
// plugs come back to be put in.
bool screwsDone(Door_View& view, const ScrewPass& pass) {
    std::array<int, 5>& states = view.*pass.state;
    if (!closeJob(states, 1, 2)) {
        return false;
    }
    const bool first = pass.inUse == kScrewOut.inUse;
    const int done = pass.inUse + 2;
    view.problemStep[kFire] = done;
    showLater(view.boxDriverLock, 4.2f);
    DV::Sprite* tick = view.boxDriverTick;
    view.flyBadge(tick, view.boxDriverLock, 2.7f);
    for (DV::Sprite* node : {view.boxDriverIcon, view.boxDriverPanelButton, view.boxDriverLock}) {
        slideOut(node, 4.2f);
    }
    if (first) {
        // The tick leaves with the panel and waits at the centre for the second pass.
        tick->runAction(engine::Sequence::create(
            wait(4.2f), engine::EaseBackIn::create(engine::MoveBy::create(kSlideSeconds, {-kSlide, 0})),
            engine::Spawn::create(engine::MoveTo::create(0.01f, at({512, 384})), engine::ScaleTo::create(0.01f, 0))));
    } else {
        slideOut(tick, 4.2f);
    }
    view.scheduleOnce(&Door_View::ToolBack_Sound, 4.2f);
    if (first) {
        view.jumpHintLater(5.2f, {543.549316f, 391.200287f});
    } else {
        for (size_t k = 1; k <= 3; ++k) {
            DV::Sprite* plug = view.plugsOut[k];
            plug->setVisible(true);
            plug->runAction(engine::Sequence::create(
                wait(5.2f), engine::EaseBackOut::create(engine::MoveTo::create(1, at(kPlugRests[k - 1])))));
        }
        view.scheduleOnce(&Door_View::ToolCome_Sound, 5.2f);
        view.slideHintLater(5.2f, {514.704224f, 18.000174f}, {402.929535f, 248.400223f});
    }
    view.stepLater(kFire, 2.65f, done);
    view.stepLater(kFire, 5.3f, done + 1);
    return true;
}

// A board carried by the finger; returns whether it met the board slot.
bool boardMeetsSlot(Door_View& view, DV::Sprite* board) {
    board->setPosition(view.finger);
    return Door_View::dropsOn(board, view.boardSlotTarget);
}

bool pickBoard(Door_View& view, DV::Sprite* board, int inUse) {
    if (!view.takeUp(board, {board}, {}, board->getPosition())) {
        return false;
    }
    view.problemStep[kFire] = inUse;
    return true;
}
}  // namespace

// --- Opening the box, switches off, plugs out ---------------------------------------------

bool Door_View::openElectricBox() {
    if (!openCloseUp(kFire, 22, boxTapTarget, electricBoxCloseUp)) {
        return false;
    }
    boxDimmer->setVisible(true);
    showLater(switchMarkers, 0.5f);
    stepLater(kFire, 0.6f, 23);
    return true;
}

bool Door_View::switchOff() { return tapSwitch(*this, switchOffState, switchesOn, switchesOff); }

bool Door_View::pullPlug() {
    constexpr void (Door_View::*kSparkles[])(float) = {&DV::Plug_Particle1, &DV::Plug_Particle2, &DV::Plug_Particle3};
    for (size_t k = 1; k <= 3; ++k) {
        if (plugOutState[k] != 0 || !plugsIn[k]->getBoundingBox().containsPoint(finger)) {
            continue;
        }
        plugOutState[k] = 1;
        acceptTap();
        plugMarkers[k]->setVisible(false);
        plugsIn[k]->setVisible(false);
        plugsOut[k]->setVisible(true);
        scheduleOnce(kSparkles[k - 1], kTargetPraiseDelay);
        return true;
    }
    return false;
}

void Door_View::switchesOffDone() {
    if (!closeJob(switchOffState, 1, 2)) {
        return;
    }
    problemStep[kFire] = 24;
    showLater(plugMarkers, 1);
    stepLater(kFire, 1, 25);
}

void Door_View::plugsOutDone() {
    if (!closeJob(plugOutState, 1, 2)) {
        return;
    }
    problemStep[kFire] = 26;
    for (size_t k = 1; k <= 3; ++k) {
        plugsOut[k]->runAction(
            engine::Sequence::create(wait(1), engine::EaseBackIn::create(engine::MoveBy::create(1, {0, -600}))));
    }
    // The slide starts before the burst's wait, so the lock has arrived when the burst reads its place.
    for (Sprite* node : {boxDriverPanelButton, boxDriverIcon, boxDriverLock}) {
        slideFromLeft(node, 2);
    }
    showLater(screwMarkers, 3);
    scheduleOnce(&Door_View::ToolBack_Sound, 1);
    scheduleOnce(&Door_View::ToolCome_Sound, 2);
    unlockBurst(boxDriverLock, 3);
    slideHintLater(3, {62.197014f, 315.600281f}, {332.619629f, 303.600281f});
    stepLater(kFire, 3.1f, 27);
}

// --- The screwdriver ----------------------------------------------------------------------

// After the last screw of a pass the step comes back to its ready value for
// a moment (2.6 s to 2.65 s) before the panel leaves. A screwdriver taken in
// that moment would stay in the hand with no screw to work and no release to
// send it home, and its icon would be gone when the panel comes back: with no
// screw left it is not taken (the pick-up's job guard).
bool Door_View::pickBoxDriver() {
    const std::array<int, 5>& states = problemStep[kFire] == 27 ? screwOutState : screwInState;
    if (!pickUpTool(kFire, problemStep[kFire] + 1, boxDriverIcon, {boxDriverTool[1], boxDriverTool[2], boxDriverHitBox},
                    states)) {
        return false;
    }
    boxDriverTool[1]->setVisible(true);
    return true;
}

bool Door_View::unscrew() { return driveScrew(*this, kScrewOut); }
bool Door_View::screwIn() { return driveScrew(*this, kScrewIn); }

// The check runs in the move event that hit the last screw: were it to wait
// for a later move, a child who lifts the finger at once would leave the
// driver flying home with the panel still in, and only some later drag that
// happened to come this way would move the box on.
bool Door_View::screwsOut() { return screwsDone(*this, kScrewOut); }
bool Door_View::screwsIn() { return screwsDone(*this, kScrewIn); }

void Door_View::ScrewDriver_ShowHide(float /*seconds*/) {
    for (size_t k = 1; k <= 2; ++k) {
        const bool first = k == 1;
        auto flip = [first](bool showFirst) -> engine::FiniteTimeAction* {
            return showFirst == first ? static_cast<engine::FiniteTimeAction*>(engine::Show::create())
                                      : engine::Hide::create();
        };
        boxDriverTool[k]->runAction(engine::Sequence::create(wait(0.5f), flip(false), wait(0.25f), flip(true),
                                                             wait(0.25f), flip(false), wait(0.25f), flip(true)));
    }
}

// --- The boards ---------------------------------------------------------------------------

bool Door_View::coverOff() {
    if (!coverBoard->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    problemStep[kFire] = 32;
    acceptTap();
    coverBoard->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        engine::MoveBy::create(0.25f, {10, 0}), engine::MoveBy::create(0.25f, {-10, 0}),
        engine::MoveBy::create(0.25f, {10, 0}), engine::MoveBy::create(0.25f, {-10, 0}),
        engine::MoveBy::create(0.25f, {0, -70}), wait(0.5f), engine::MoveBy::create(1, {0, -500})}));
    scheduleOnce(&Door_View::Touchwood_Sound, 1);
    scheduleOnce(&Door_View::ToolBack_Sound, 1.75f);
    scheduleOnce(&Door_View::Etc_Method, 2.5f);
    jumpHintLater(2.75f, {544.450684f, 368.40033f});
    stepLater(kFire, 2.85f, 33);
    return true;
}

bool Door_View::swapBoard() {
    if (!dirtyBoard->getBoundingBox().containsPoint(finger)) {
        return false;
    }
    problemStep[kFire] = 34;
    acceptTap(kWoodSound);
    dirtyBoard->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::RotateBy::create(1, 360), engine::JumpBy::create(1, {150, -700}, 200, 1)),
        engine::Hide::create()));
    cleanBoard->runAction(engine::Sequence::create(engine::Show::create(), wait(1),
                                                   engine::EaseBackOut::create(engine::MoveBy::create(1, {0, 500}))));
    scheduleOnce(&Door_View::ToolCome_Sound, 1);
    scheduleOnce(&Door_View::ToolBack_Sound, 0.01f);
    slideHintLater(2, kBoardHintFrom, kBoardHintTo);
    stepLater(kFire, 2.1f, 35);
    return true;
}

bool Door_View::pickCleanBoard() { return pickBoard(*this, cleanBoard, 36); }
bool Door_View::pickCoverBoard() { return pickBoard(*this, coverBoard, 39); }

bool Door_View::carryCleanBoard() {
    if (!boardMeetsSlot(*this, cleanBoard)) {
        return true;
    }
    problemStep[kFire] = 37;
    play(kDropSound);
    cleanBoard->runAction(engine::JumpTo::create(1, at(kBoardInPlace), 100, 1));
    coverBoard->runAction(
        engine::Sequence::create(wait(1), engine::EaseBackOut::create(engine::MoveTo::create(1, at(kBoardWaiting)))));
    scheduleOnce(&Door_View::ToolCome_Sound, 1);
    scheduleOnce(&Door_View::Etc_Method, 1);
    later(this, 1, [] { play(kWoodSound); });
    slideHintLater(2, kBoardHintFrom, kBoardHintTo);
    stepLater(kFire, 2.1f, 38);
    return true;
}

bool Door_View::carryCoverBoard() {
    if (!boardMeetsSlot(*this, coverBoard)) {
        return true;
    }
    problemStep[kFire] = 40;
    park(boardSlotTarget);
    play(kDropSound);
    coverBoard->runAction(engine::JumpTo::create(1, at(kCoverInPlace), 100, 1));
    for (size_t k = 1; k <= 4; ++k) {
        showLater(screws[k][3], 1);
        showLater(screwMarkers2[k], 2);
    }
    // The screwdriver's panel comes back for the second pass.
    boxDriverLock->setVisible(false);
    for (Sprite* node : {boxDriverPanelButton, boxDriverIcon, boxDriverLock}) {
        slideFromLeft(node, 1);
    }
    scheduleOnce(&Door_View::ToolCome_Sound, 1);
    later(this, 1, [] { play(kWoodSound); });
    unlockBurst(boxDriverLock, 2);
    slideHintLater(2, {54.985741f, 316.800262f}, {338.028137f, 308.400299f});
    stepLater(kFire, 2.1f, 41);
    return true;
}

// --- The plugs back, switches on ----------------------------------------------------------

bool Door_View::pickPlug() {
    for (size_t k = 1; k <= 3; ++k) {
        Sprite* plug = plugsOut[k];
        if (plugInState[k] != 0 || !takeUp(plug, {plug, plugHitBoxes[k]}, {}, plug->getPosition())) {
            continue;
        }
        plugInState[k] = 1;
        plugMarkers[k]->setVisible(true);
        for (size_t j = 1; j <= 3; ++j) {
            plugsOut[j]->setGlobalZOrder(j == k ? 2 : 1);
        }
        return true;
    }
    return false;
}

bool Door_View::carryPlug1() { return carryPlug(1); }
bool Door_View::carryPlug2() { return carryPlug(2); }
bool Door_View::carryPlug3() { return carryPlug(3); }

// Its own socket is tested first, then the other two in order; the first met decides.
bool Door_View::carryPlug(int k) {
    const auto i = static_cast<size_t>(k);
    Sprite* plug = carriedToFinger(plugInState, plugsOut, i);
    if (plug == nullptr) {
        return false;
    }
    plugHitBoxes[i]->setPosition(finger + kPlugReach);
    const size_t order[] = {i, i == 1 ? 2u : 1u, i == 3 ? 2u : 3u};
    for (size_t socket : order) {
        if (!dropsOn(plugHitBoxes[i], socketTargets[socket])) {
            continue;
        }
        plugMarkers[i]->setVisible(false);
        if (socket == i) {
            plugInState[i] = 2;
            park(socketTargets[i]);
            play(kDropSound);
            plug->runAction(engine::Sequence::create(engine::JumpTo::create(1, at(kSocketLandings[i - 1]), 100, 1),
                                                     engine::Hide::create()));
            showLater(plugsIn[i], 1);
            constexpr void (Door_View::*kSparkles[])(float) = {&DV::Plug_Particle1, &DV::Plug_Particle2,
                                                               &DV::Plug_Particle3};
            scheduleOnce(kSparkles[i - 1], 1);
            return true;
        }
        // The wrong socket: a shock, the plug flies back and can be tried again in 0.6 s.
        problemStep[kFire] = kShock;
        plugInState[i] = 200;
        play("Electric.mp3");
        plug->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(kHomeSeconds, toolHome)));
        sparkParticles[socket]->runAction(
            engine::Sequence::create(engine::Show::create(), wait(0.5f), engine::Hide::create()));
        stepLater(kFire, 0.6f, 45);
        later(this, 0.6f, [this, i] { plugInState[i] = 0; });
        return true;
    }
    return true;
}

bool Door_View::plugsInDone() {
    if (!closeJob(plugInState, 2, 3)) {
        return false;
    }
    problemStep[kFire] = 47;
    showLater(switchMarkers, 1);
    stepLater(kFire, 0.65f, 47);
    stepLater(kFire, 1.1f, 48);
    return true;
}

void Door_View::returnPlugs() {
    returnCarried(plugInState, [this](size_t k) {
        flyHome(plugsOut[k], DV::Flight::Fly, at(kPlugRests[k - 1]));
        plugMarkers[k]->setVisible(false);
    });
}

bool Door_View::switchOn() { return tapSwitch(*this, switchOnState, switchesOff, switchesOn); }

void Door_View::switchesOnDone() {
    if (!closeJob(switchOnState, 1, 2)) {
        return;
    }
    problemStep[kFire] = 49;
    hideLater(boxDimmer, 2);
    electricBoxCloseUp->runAction(engine::Sequence::create(wait(1.5f), closeUpTo(0)));
    slideBy(nextButton, 2, kSlide, false);
    scheduleOnce(&Door_View::View_End_Method, 2);
    stepLater(kFire, 1, 50);
}
