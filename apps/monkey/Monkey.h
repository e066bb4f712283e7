// A toddler on the phone: seeded random input streams over every scene of the
// game — taps (aimed at pictures and buttons most of the time), blind taps,
// drags, held and second fingers, cancelled touches, two taps in one frame,
// long presses and back keys, at mixed rates — and, in the levels that have a
// playthrough bot, the bot playing between bursts, so every job of those
// levels gets random input too (the bots read the step from the scene and take
// over from wherever a burst left the level).
//
// Scenes are visited in turn, a fixed number of events each, so a seed gives
// the same stream whatever the total; an event that leaves the scene under
// test (the exit pop-up's yes, a next button, a key to the title) is allowed,
// and the monkey shows the scene again. After every frame it checks the rules
// a child's input must never break: a scene is running, the stack holds at
// most two scenes (the shop over the restaurant), the director is paused only
// while an exit pop-up is shown and open_check agrees with the pop-up, no
// touch stays live once every finger is lifted, and the node and listener
// counts stay bounded. After each visit it checks that nothing is stuck: the
// pop-up's no resumes the game, the back key still opens the pop-up (or leaves
// the scene) and the pop-up's yes leaves. A bot that stops inside a level (the
// level still on show) is followed by a fresh bot that must finish the level
// with no random input in between: a level even it cannot finish is stuck, a
// broken rule. A bot that stopped because random input had left the level just
// before its piece is no finding: the visit shows the scene again. A watchdog
// thread ends the run when frames stop coming. The first broken rule ends the
// run with its seed and event index, so `--events index+1` with the same seed
// replays it.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bots {
class LevelBot;
}
namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace gametest {
class GameSession;
}

namespace monkey {

struct MonkeyOptions {
    uint32_t seed = 20261229;
    uint64_t events = 10000;
    /// Events per visit of a scene.
    uint32_t eventsPerVisit = 150;
    /// Only scenes whose name holds this text (empty: every scene).
    std::string only;
    /// Prints every event as it is fired, and the game's debug log with them
    /// (warnings and errors are printed always).
    bool verbose = false;
};

/// What a run did, for the summary and the tests.
struct MonkeyReport {
    bool broken = false;
    std::string failure;
    uint64_t events = 0;
    uint64_t frames = 0;
    uint64_t botPieces = 0;
    /// Give-ups inside a level (the level still on show), each followed by a
    /// fresh bot that finished the level with no random input in between.
    uint32_t botFailures = 0;
    uint32_t freshFinishes = 0;
    std::string lastBotFailure;
    /// How often each kind of give-up inside a level came (bot and message,
    /// without the seed and the time), so a long run tells which ones to read.
    std::map<std::string, uint32_t> botFailureKinds;
    /// A bot's piece that stopped because random input had left the level
    /// just before it (the pop-up's yes, a next button, a key to the title).
    uint32_t botLefts = 0;
    uint32_t starts = 0;
    uint32_t reshows = 0;
    /// The asset check's lines (names asked for and not found), each once.
    std::set<std::string> missingAssets;
    /// Events fired per scene under test.
    std::map<std::string, uint64_t> scenes;
    double wallSeconds = 0;
};

class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Runs the whole stream; stops at the first broken rule.
    MonkeyReport run();
    /// The names of the scenes the monkey visits, in order.
    static std::vector<std::string> sceneNames();

    /// Prints the report's summary (and the failure with its replay line).
    void print(const MonkeyReport& report) const;

    /// A scene under test (its table is in Monkey.cpp).
    struct Scene;

private:
    void startTheGame();
    /// Takes the game down, keeping what the asset check found.
    void stopTheGame();
    void visit(const Scene& scene, uint64_t events);
    bool showScene(const Scene& scene);
    [[nodiscard]] bool sceneOnShow(const Scene& scene) const;
    void oneEvent(const Scene& scene);
    void botPieces();
    void botGaveUp();
    void checkNothingStuck(const Scene& scene);
    void step(int count);
    void checkRules();
    void checkCounts();
    void fail(const std::string& broken);
    void note(const std::string& what);

    uint32_t below(uint32_t n);
    engine::Vec2 randomPoint();
    engine::Vec2 randomTarget();
    engine::Vec2 somewhere();
    [[nodiscard]] bool popUpShown() const;
    engine::Node* shownPicture(const char* picture) const;

    MonkeyOptions m_options;
    MonkeyReport m_report;
    std::unique_ptr<gametest::GameSession> m_host;
    std::unique_ptr<bots::LevelBot> m_bot;
    std::mt19937 m_random;
    std::deque<std::string> m_recent;
    std::string m_sceneName;
    // The class of the layer the visit showed, to tell when an event left it.
    std::string m_visitType;
    // When the scene under test was last shown (simulated seconds).
    double m_shownAt = 0;
    // How long the game has run, not paused, since then (simulated seconds).
    double m_runningSinceShown = 0;
    size_t m_nodeBound = 0;
    size_t m_listenerBound = 0;
    // The watchdog's view of progress: frames done so far, bumped by every frame.
    std::atomic<uint64_t> m_progress{0};
    std::atomic<bool> m_running{false};
};

}  // namespace monkey
