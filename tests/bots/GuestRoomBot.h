// Plays level 7, the guest room, the way a child would, through touches only:
// it takes each tool up from the panel once the tool has slid in, rubs the dirt
// with moves that alternate by a pixel (so every move event counts) until the
// spot is clean, carries the sprays, curtain tools, bottle and towel to where
// the hint arrows point, drags the garbage, the drawer's things, the clothes
// and the second pillow, taps the curtain, the bed, the fridge, the paintings,
// the pillows and the grown flowers, and leaves by the coin panel's next
// button. It reads where the level stands from the scene's markers, so it can
// start or resume at any phase. The washing machine pushed after the clothes
// is another scene's bot's work: the bot stops at its push and goes on once
// the room is back on top.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "bots/Finger.h"
#include "engine/core/Math.h"

class RoomCleaning;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace bots {

class GuestRoomBot : public bots::Finger {
public:
    /// The level's phases in the order they are played.
    enum class Phase {
        FirstTools,
        Garbage,
        Drawer,
        SecondTools,
        Curtain,
        Clothes,
        Washing,
        Paintings,
        Pillows,
        Blanket,
        Fridge,
        Flowers,
        End,
        Left,
    };

    GuestRoomBot(engine::testing::HeadlessHost& host, uint32_t seed);
    /// The room the bot found is kept alive while the bot lives: the game may
    /// replace it under the bot (random input asked for that just before), and
    /// the bot then reads a room that has left, not freed memory.
    ~GuestRoomBot();
    GuestRoomBot(const GuestRoomBot&) = delete;
    GuestRoomBot& operator=(const GuestRoomBot&) = delete;

    /// The guest room shown now, or null (the washing machine or another scene is on top).
    [[nodiscard]] RoomCleaning* scene() const;
    /// Where the level stands, read from the scene's markers.
    [[nodiscard]] Phase phase() const;
    /// Plays from the phase the level stands at up to, not including, `stop`.
    /// False when something did not happen as the level should; `failure()` says what.
    bool playUntil(Phase stop);
    [[nodiscard]] const std::string& failure() const { return m_failure; }
    /// The curtain design the bot chooses.
    static constexpr int kDesign = 3;

protected:
    [[nodiscard]] std::string context() const override;

private:
    bool play(Phase phase);
    bool fail(const std::string& what);
    /// Steps frames until `done`, at most `seconds`; a failure naming `what`
    /// if it never is, and at once if the room leaves the screen.
    bool waitFor(const std::function<bool()>& done, float seconds, const std::string& what);
    /// As `waitFor`, for a wait whose goal is another scene.
    bool waitForScene(const std::function<bool()>& done, float seconds, const std::string& what);
    bool waitForInput(float seconds = 10);
    [[nodiscard]] engine::Vec2 screenOf(engine::Vec2 roomPoint) const;
    [[nodiscard]] engine::Vec2 roomPointOf(const engine::Node* node) const;
    [[nodiscard]] engine::Vec2 arrowCentre(int number) const;
    void pressAt(engine::Vec2 point);
    void glideTo(engine::Vec2 point, int moves = 5);
    bool rubUntil(engine::Vec2 roomPoint, const std::function<bool()>& done, int maxMoves);
    bool tapPicture(const std::string& picture);

    bool useTools(int first, int last);
    bool useTool(int tool);
    bool workTool(int tool);
    bool garbage();
    bool backKeyAndStay();
    bool drawer();
    bool curtain();
    bool clothes();
    bool washing();
    bool paintings();
    bool pillows();
    bool blanket();
    bool fridge();
    bool flowers();
    bool leave();

    uint32_t m_seed;
    RoomCleaning* m_room = nullptr;
    // The room found at construction, kept alive until the bot goes (m_room
    // is let go of once the bot has left the level).
    RoomCleaning* m_kept = nullptr;
    std::string m_failure;
};

}  // namespace bots
