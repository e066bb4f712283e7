#include "bots/WashroomLeakBot.h"

namespace bots {

namespace {

namespace eng = engine;

// Where the problem's targets stand in the room.
constexpr eng::Vec2 kTowelHands[] = {{1004.169189f, 644.400452f}, {956.394531f, 643.200439f}};
constexpr eng::Vec2 kPipeRing{520.112671f, 300.400177f};
constexpr eng::Vec2 kPipeRepairPlace{277.633698f, 376.800293f};
constexpr eng::Vec2 kCrackRings[] = {{429.070404f, 376.800293f}, {429.971802f, 116.400169f}};
constexpr eng::Vec2 kBathTapPlace{950.986023f, 418.800354f};
constexpr eng::Vec2 kCoreRing{269.521027f, 524.400391f};
// The screwdriver's tip works 85 left of and 30 below the finger.
constexpr eng::Vec2 kDriverGrip{269.521027f + 85, 524.400391f + 30};

}  // namespace

// In the order the leak asks for them.
const WashroomLeakBot::Job WashroomLeakBot::kJobs[] = {
    {6, &WashroomLeakBot::basinTap}, {8, &WashroomLeakBot::towels},
    {10, &WashroomLeakBot::pipe},    {13, &WashroomLeakBot::pipeRepairPlace},
    {15, &WashroomLeakBot::cock},    {17, &WashroomLeakBot::cracks},
    {20, &WashroomLeakBot::cock},    {22, &WashroomLeakBot::bathTapPlace},
    {24, &WashroomLeakBot::core},    {27, &WashroomLeakBot::screwdriver},
};

std::string WashroomLeakBot::play() {
    m_error.clear();
    if (scene() == nullptr) {
        return "the washroom is not on show";
    }
    for (const Job& job : kJobs) {
        if (step() > job.ready) {
            continue;
        }
        if (!waitFor(job.ready)) {
            return m_error;
        }
        (this->*job.work)();
        if (!m_error.empty()) {
            return m_error;
        }
    }
    waitFor(kEnd);
    return m_error;
}

bool WashroomLeakBot::waitFor(int value, float seconds) {
    const std::string error =
        waitUntil([this, value] { return step() == value; }, seconds,
                  "leak step " + std::to_string(step()) + " waiting for " + std::to_string(value));
    if (!error.empty() && m_error.empty()) {
        m_error = error;
    }
    return error.empty();
}

void WashroomLeakBot::carryFrom(eng::Vec2 from, eng::Vec2 to) {
    m_host.press(from);
    m_host.frames(1);
    m_finger = from;
    carryTo(to);
    release();
}

void WashroomLeakBot::carryPicture(const std::string& picture, eng::Vec2 roomTarget, bool waitToLand) {
    carryFrom(where(picture, waitToLand), screenOf(roomTarget));
}

void WashroomLeakBot::basinTap() { tap("Basiing_tap1qxvj.png"); }

void WashroomLeakBot::towels() {
    carryPicture("Water_towel1qxvj.png", kTowelHands[0]);
    carryPicture("Water_towel2qxvj.png", kTowelHands[1]);
}

// The pipe stands 400 tall from near its foot: with no banner to lower the
// room, its centre is above the screen's top edge, and a child takes it by the
// part on show.
void WashroomLeakBot::pipe() {
    const Door_View* view = scene();
    m_error = waitUntil([view] { return view->drainPipe->getNumberOfRunningActions() == 0; }, 5,
                        "the drain pipe never came to rest");
    if (!m_error.empty()) {
        return;
    }
    carryFrom(partOnScreen(view->drainPipe), screenOf(kPipeRing));
}

// The repair places are invisible: a child taps where the hint hand bounces.
void WashroomLeakBot::pipeRepairPlace() { m_host.tap(screenOf(kPipeRepairPlace)); }

void WashroomLeakBot::cock() { tap("Cockqxvj.png"); }

// Both cracks are mended at the same step, one after the other.
void WashroomLeakBot::cracks() {
    for (eng::Vec2 crack : kCrackRings) {
        if (!waitFor(17)) {
            return;
        }
        carryPicture("panel_fix_tubeqxvj.png", crack);
    }
}

void WashroomLeakBot::bathTapPlace() { m_host.tap(screenOf(kBathTapPlace)); }

// The new core bobs for ever: it is taken as it moves.
void WashroomLeakBot::core() { carryPicture("Cock_innerqxvj.png", kCoreRing, false); }

void WashroomLeakBot::screwdriver() { carryPicture("Use_Driver1qxvj.png", kDriverGrip); }

}  // namespace bots
