// Plays the washroom's fire room and its electric box the way a child would,
// through finger events on the host only: it picks each tool up from the
// panel, rubs it over the smoke, the fires, the stains, the wall and the
// floor, opens the box, taps the switches and plugs, works the screws one
// pick-up at a time, carries the boards and plugs, and ends at the last
// switch. It reads the problem's step from the scene, so it can take over
// wherever the problem stands, and reports failure as a message.
#pragma once

#include <string>

#include "bots/Finger.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
namespace testing {
class HeadlessHost;
}
}  // namespace engine
class Door_View;

namespace bots {

class WashroomFireBot {
public:
    explicit WashroomFireBot(engine::testing::HeadlessHost& host) : m_host(host) {}

    /// Plays problem 3 from whatever step it holds to its end (step 50).
    /// Returns an empty string on success, or what went wrong and where.
    std::string play();

    /// Finger events the bot has sent, for the report.
    [[nodiscard]] int touches() const { return m_touches; }

private:
    Door_View* view() const;
    int step() const;
    /// Waits, as a child waits for the animation, until the step leaves `value`.
    bool waitWhile(int value, float seconds);
    /// Waits until the node is shown and has stopped moving (or `seconds` pass).
    bool waitToLand(const engine::Node* node, float seconds = 5);
    engine::Vec2 screenOf(engine::Vec2 roomPoint) const;
    engine::Vec2 screenOf(const engine::Node* node) const;

    void press(engine::Vec2 screen);
    void moveTo(engine::Vec2 screen);
    void release();
    void tap(const engine::Node* node);
    /// Moves from where the finger is onto `screen` in a few steps.
    void slideTo(engine::Vec2 screen, int moves = 5);
    /// Rubs around `screen`, one move a frame alternating by a pixel, while `going` holds.
    template <class Going>
    bool rub(engine::Vec2 screen, Going going, int maxMoves);

    bool playStep(int value);
    bool scrubTool(int ready);
    bool tapGroup(int ready);
    bool driveNextScrew(int ready);
    bool carryBoard(int ready);
    bool pushNextPlug();

    engine::testing::HeadlessHost& m_host;
    engine::Vec2 m_finger;
    int m_touches = 0;
    std::string m_failure;
};

}  // namespace bots
