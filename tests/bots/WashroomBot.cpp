/*
 * Finds the problem that the visit drew, runs that problem's own bot to its end, then leaves by
 * the next button. playNext waits for the draw, picks the bot by number and turns its message into
 * a check. Both playNext and leave rely on ended, and the scene is read afresh each time.
 */
#include "bots/WashroomBot.h"

#include <string>

#include "bots/WashroomFireBot.h"
#include "bots/WashroomHiddenBot.h"
#include "bots/WashroomLeakBot.h"
#include "bots/WashroomToiletBot.h"
#include "engine/nodes/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/washroom/Door_View.h"
#include "game/shell/Loading_AD.h"

namespace bots {

namespace {

// A problem that is not drawn holds this step for the whole visit.
constexpr int kParked = 1000;

// Plays the problem with its own bot; the failure message, or empty.
template <typename ProblemBot>
std::string playWith(engine::testing::HeadlessHost& host) {
    ProblemBot bot(host);
    std::string error = bot.play();
    // A bot with a finger also tells of any picture that never came.
    if constexpr (requires { bot.lostPicture(); }) {
        // The first error wins: a lost picture is reported only when play itself succeeded.
        if (error.empty()) {
            error = bot.lostPicture();
        }
    }
    return error;
}

}  // namespace

Door_View* WashroomBot::scene() const { return shown<Door_View>(); }

int WashroomBot::drawnProblem() const {
    const Door_View* view = scene();
    if (view == nullptr) {
        return 0;
    }
    for (int problem = kToilet; problem <= kHidden; ++problem) {
        const int step = view->problemStep[static_cast<size_t>(problem)];
        // Steps of 1000, 1000, 6 and 1000 give problem 3; while every step is still 0 the loop
        // finds none.
        if (step != kParked && step != 0) {
            return problem;
        }
    }
    return 0;
}

bool WashroomBot::ended() const {
    const Door_View* view = scene();
    if (view == nullptr) {
        return false;
    }
    // It pulses for ever once its slide is over.
    const engine::Sprite* next = view->nextButton;
    // A button with no action, or with two at once, does not count as ended.
    return next->isVisible() && next->getNumberOfRunningActions() == 1 && next->getPosition().x > 0;
}

bool WashroomBot::playNext() {
    // A missing washroom also reads as 0, so past this wait the default case below can only mean
    // kHidden.
    if (!waitUntil([this] { return drawnProblem() != 0; }, 2, "the washroom's problem to be drawn")) {
        return false;
    }
    const int problem = drawnProblem();
    std::string error;
    switch (problem) {
        case kToilet:
            error = playWith<WashroomToiletBot>(m_host);
            break;
        case kLeak:
            error = playWith<WashroomLeakBot>(m_host);
            break;
        case kFire:
            error = playWith<WashroomFireBot>(m_host);
            break;
        default:
            error = playWith<WashroomHiddenBot>(m_host);
            break;
    }
    return check(error.empty(), "washroom problem " + std::to_string(problem) + ": " + error) &&
           waitUntil([this] { return ended(); }, 10, "the washroom's next button");
}

bool WashroomBot::leave() {
    if (!check(ended(), "the washroom has not ended")) {
        return false;
    }
    // ended is false without a scene, so the check above also guards this pointer.
    tapNode(scene()->nextButton);
    return waitForScene([this] { return shown<Loading_AD>() != nullptr; }, 1, "the ad break after the washroom") &&
           check(LEVELNO == 5, "the washroom's next button set level " + std::to_string(LEVELNO));
}

}  // namespace bots
