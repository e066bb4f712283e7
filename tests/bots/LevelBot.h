// The shape every level's playthrough bot has, so the playthrough tests, the
// autoplay app and the monkey can drive any level the same way. A bot plays
// through touches only, the way a child would, and reads where the level
// stands from the scene before every piece of work, so it can take over at
// any moment (after a burst of random input, say) and go on to the end.
//
// It reports failure by return value and keeps the first failure's message;
// it never aborts. In exact mode (the default) it also checks the counts a
// level promises (moves per rub, percentages); the monkey turns that off,
// since random input may already have done part of a job.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "bots/Finger.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/HeadlessHost.h"

namespace bots {

class LevelBot : public BasicFinger<engine::testing::HeadlessHost> {
public:
    explicit LevelBot(engine::testing::HeadlessHost& host, uint32_t seed = 0) : BasicFinger(host), m_seed(seed) {}
    virtual ~LevelBot() = default;
    LevelBot(const LevelBot&) = delete;
    LevelBot& operator=(const LevelBot&) = delete;

    /// The level's name, for reports.
    [[nodiscard]] virtual const char* name() const = 0;
    /// Whether one of the level's scenes is on show.
    [[nodiscard]] virtual bool inLevel() const = 0;
    /// Whether the level has reached its end (its next button or its ending).
    [[nodiscard]] virtual bool ended() const = 0;
    /// Does the next piece of work from wherever the level stands (one tool,
    /// one tap, one serve); false once the bot has failed.
    virtual bool playNext() = 0;
    /// Leaves the ended level by its own way out and checks where it leads.
    virtual bool leave() = 0;

    /// Plays pieces of work until the level ends, at most `maxSeconds` of
    /// game time; false on failure (see `failure()`).
    bool play(double maxSeconds = 900);

    /// Turns the exact counts' checks on or off (on by default).
    void setExact(bool exact) { m_exact = exact; }
    [[nodiscard]] bool failed() const { return !m_failure.empty(); }
    /// The first failure's message, with the seed; empty while all is well.
    [[nodiscard]] const std::string& failure() const { return m_failure; }

protected:
    /// Records a failure (the first one is kept) when `ok` is false; returns `ok`.
    bool check(bool ok, const std::string& what) const;
    /// As `check`, but only in exact mode; true otherwise.
    bool exactly(bool ok, const std::string& what) const { return !m_exact || check(ok, what); }
    /// Steps frames until `done`, at most `seconds`; a failure naming `what` if
    /// it never is. The scene on show must stay: if the game changes it on its
    /// own (a timer's hand-over, say), the wait ends as a failure before `done`
    /// can look at nodes of the scene that left.
    bool waitUntil(const std::function<bool()>& done, float seconds, const std::string& what) const;
    /// As `waitUntil`, for a wait whose goal is another scene.
    bool waitForScene(const std::function<bool()>& done, float seconds, const std::string& what) const;
    /// The running scene's only child as a T, or null.
    template <typename T>
    T* shown() const {
        return dynamic_cast<T*>(layerOnShow(m_host));
    }
    /// Keeps `layer` alive while the handle lives: the game may replace the
    /// level while a piece of work waits or taps in it (random input asked for
    /// that just before), and the bot then reads the level that left, not
    /// freed memory.
    static engine::RefPtr<engine::Ref> keepAlive(engine::Node* layer) { return static_cast<engine::Ref*>(layer); }
    /// Taps the node where it is drawn, then lets a frame pass.
    void tapNode(const engine::Node* node);
    /// Where a point of `layer` is drawn on screen (the banner squeeze lowers it).
    static engine::Vec2 screenOf(const engine::Node* layer, engine::Vec2 point) {
        return layer->convertToWorldSpace(point);
    }

    [[nodiscard]] std::string context() const override { return " (seed " + std::to_string(m_seed) + ")"; }
    void lost(const std::string& message) const override { check(false, message); }

    uint32_t m_seed = 0;
    bool m_exact = true;

private:
    mutable std::string m_failure;
};

}  // namespace bots
