#include "bots/WashroomFireBot.h"

#include <cstdio>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/HeadlessHost.h"
#include "game/levels/washroom/Door_View.h"

namespace bots {

namespace eng = engine;

namespace {
constexpr int kFire = 3;
constexpr int kEnd = 50;
// Where each tool works, from the finger: the extinguisher sprays 150 left of
// and 50 above it, the broom sweeps 140 below it, the screwdriver's tip is 80
// right of and 40 below it, and a plug's pins are 30 above it.
constexpr eng::Vec2 kSprayReach{-150, 50};
constexpr eng::Vec2 kBroomReach{0, -140};
constexpr eng::Vec2 kDriverTip{80, -40};
constexpr eng::Vec2 kPlugReach{0, 30};
constexpr eng::Vec2 kBoardSlot{547.154907f, 312.000305f};
constexpr int kRubLimit = 400;
}  // namespace

Door_View* WashroomFireBot::view() const {
    eng::Scene* running = m_host.director().getRunningScene();
    return running != nullptr && running->getChildrenCount() == 1 ? dynamic_cast<Door_View*>(running->getChildren()[0])
                                                                  : nullptr;
}

int WashroomFireBot::step() const { return view() != nullptr ? view()->problemStep[kFire] : -1; }

bool WashroomFireBot::waitWhile(int value, float seconds) {
    // The step reads -1 once the washroom has left the screen: the wait ends then too.
    if (m_host.runUntil([this, value] { return step() != value; }, seconds) && view() != nullptr) {
        return true;
    }
    m_failure = view() == nullptr ? kLeftMessage : "stuck at step " + std::to_string(value);
    return false;
}

bool WashroomFireBot::waitToLand(const eng::Node* node, float seconds) {
    return m_host.runUntil(
               [this, node] {
                   return view() == nullptr || (node->isVisible() && node->getNumberOfRunningActions() == 0);
               },
               seconds) &&
           view() != nullptr;
}

eng::Vec2 WashroomFireBot::screenOf(eng::Vec2 roomPoint) const { return view()->convertToWorldSpace(roomPoint); }
eng::Vec2 WashroomFireBot::screenOf(const eng::Node* node) const { return m_host.centreOnScreen(node); }

void WashroomFireBot::press(eng::Vec2 screen) {
    m_finger = screen;
    m_host.press(screen);
    m_host.frames(1);
    ++m_touches;
}

void WashroomFireBot::moveTo(eng::Vec2 screen) {
    m_finger = screen;
    m_host.move(screen);
    m_host.frames(1);
    ++m_touches;
}

void WashroomFireBot::release() {
    m_host.release(m_finger);
    m_host.frames(1);
    ++m_touches;
}

void WashroomFireBot::tap(const eng::Node* node) {
    // Invisible tap areas are where the hint hand points: nothing to wait for.
    if (node->isVisible()) {
        waitToLand(node);
    }
    m_host.tap(screenOf(node));
    m_host.frames(1);
    m_touches += 2;
}

void WashroomFireBot::slideTo(eng::Vec2 screen, int moves) {
    const eng::Vec2 from = m_finger;
    for (int i = 1; i <= moves; ++i) {
        moveTo(from + (screen - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
}

template <class Going>
bool WashroomFireBot::rub(eng::Vec2 screen, Going going, int maxMoves) {
    for (int i = 0; i < maxMoves && going(); ++i) {
        moveTo(screen + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
    }
    return !going();
}

// The five tools of the room: each is picked from its slot and rubbed over
// its targets, one target at a time, until the step's bar completes.
bool WashroomFireBot::scrubTool(int ready) {
    Door_View& v = *view();
    const int inUse = ready + 1;
    auto holding = [this, inUse] { return step() == inUse; };
    eng::Sprite* icon = ready == 6    ? v.fanIcon
                        : ready == 9  ? v.co2Icon
                        : ready == 12 ? v.cleanerIcon
                        : ready == 15 ? v.paperIcon
                                      : v.fireBroomIcon;
    if (!waitToLand(icon)) {
        m_failure = "the tool for step " + std::to_string(ready) + " never landed in its slot";
        return false;
    }
    press(screenOf(icon));
    if (step() != inUse) {
        m_failure = "the tool for step " + std::to_string(ready) + " was not picked up";
        return false;
    }
    // Each target, with the finger placed so the tool's working end is over it.
    struct Target {
        eng::Sprite* sprite;
        eng::Vec2 reach;
    };
    std::vector<Target> targets;
    switch (ready) {
        case 6:
            targets.push_back({v.smokeTarget, {}});
            break;
        case 9:
            for (size_t k = 1; k < v.fireBoxes.size(); ++k) targets.push_back({v.fireBoxes[k], kSprayReach});
            break;
        case 12:
            for (size_t k = 1; k < v.stains.size(); ++k) targets.push_back({v.stains[k], {}});
            break;
        case 15:
            targets.push_back({v.paperDirt, {}});
            break;
        default:
            for (size_t k = 1; k < v.broomDusts.size(); ++k) targets.push_back({v.broomDusts[k], kBroomReach});
            break;
    }
    for (const Target& target : targets) {
        if (!holding()) break;
        const eng::Vec2 centre = target.sprite->getPosition();
        // A target that is gone (put out or finished) has been parked far away.
        auto working = [&] { return holding() && target.sprite->getPosition() == centre; };
        slideTo(screenOf(centre - target.reach));
        rub(screenOf(centre - target.reach), working, kRubLimit);
    }
    release();
    if (step() == inUse || step() == ready) {
        m_failure = "the tool for step " + std::to_string(ready) + " did not finish its job";
        return false;
    }
    return true;
}

// Switches off, plugs out, switches on: one tap each, in any order (here right to left).
bool WashroomFireBot::tapGroup(int ready) {
    Door_View& v = *view();
    for (size_t k = 3; k >= 1 && k <= 3; --k) {
        eng::Sprite* node = ready == 23 ? v.switchesOn[k] : ready == 25 ? v.plugsIn[k] : v.switchesOff[k];
        tap(node);
    }
    return waitWhile(ready, 3);
}

bool WashroomFireBot::driveNextScrew(int ready) {
    Door_View& v = *view();
    const bool out = ready == 27;
    const auto& states = out ? v.screwOutState : v.screwInState;
    const Door_View::Sprites& markers = out ? v.screwMarkers : v.screwMarkers2;
    for (size_t k = 1; k <= 4; ++k) {
        if (states[k] != 0) continue;
        if (!waitToLand(v.boxDriverIcon)) {
            m_failure = "the screwdriver never came";
            return false;
        }
        press(screenOf(v.boxDriverIcon));
        slideTo(screenOf(markers[k]->getPosition() - kDriverTip), 6);
        release();
        return waitWhile(ready + 2, 6);
    }
    // Every screw is done: the step holds this value a moment before the panel leaves.
    return waitWhile(ready, 1);
}

bool WashroomFireBot::carryBoard(int ready) {
    Door_View& v = *view();
    eng::Sprite* board = ready == 35 ? v.cleanBoard : v.coverBoard;
    waitToLand(board);
    press(screenOf(board));
    slideTo(screenOf(kBoardSlot), 8);
    release();
    return step() != ready + 1;
}

bool WashroomFireBot::pushNextPlug() {
    Door_View& v = *view();
    for (size_t k = 1; k <= 3; ++k) {
        if (v.plugInState[k] != 0) continue;
        waitToLand(v.plugsOut[k]);
        press(screenOf(v.plugsOut[k]));
        slideTo(screenOf(v.socketTargets[k]->getPosition() - kPlugReach), 6);
        release();
        return true;
    }
    // Every plug is in or on its way: the step moves on by itself.
    return waitWhile(45, 2);
}

bool WashroomFireBot::playStep(int value) {
    Door_View& v = *view();
    switch (value) {
        case 6:
        case 9:
        case 12:
        case 15:
        case 18:
            return scrubTool(value);
        case 21:
            tap(v.boxTapTarget);
            return waitWhile(21, 1);
        case 23:
        case 25:
        case 48:
            return tapGroup(value);
        case 27:
        case 41:
            return driveNextScrew(value);
        case 31:
            tap(v.coverBoard);
            return waitWhile(31, 1);
        case 33:
            tap(v.dirtyBoard);
            return waitWhile(33, 1);
        case 35:
        case 38:
            return carryBoard(value);
        case 45:
            return pushNextPlug();
        case 7:
        case 10:
        case 13:
        case 16:
        case 19:
        case 28:
        case 36:
        case 39:
        case 42:
            // A tool left in the hand by an earlier finger: a touch and a lift
            // beside everything lets it fly home, and the step begins again.
            press(screenOf(eng::Vec2{990, 20}));
            release();
            return waitWhile(value, 1);
        default:
            // A busy value: wait for the step's own callback, as a child waits.
            return waitWhile(value, 8);
    }
}

std::string WashroomFireBot::play() {
    if (view() == nullptr) {
        return "the washroom is not on screen";
    }
    const double start = m_host.now();
    while (step() != kEnd) {
        if (m_host.now() - start > 600) {
            return "out of time at step " + std::to_string(step());
        }
        const int value = step();
        if (!playStep(value)) {
            char when[64];
            std::snprintf(when, sizeof when, " (%.2f s into the problem)", m_host.now() - start);
            return (m_failure.empty() ? "step " + std::to_string(value) + " failed" : m_failure) + when;
        }
    }
    return {};
}

}  // namespace bots
