// An action run a given number of times. The repeat owns (retains) its action,
// restarts it for every loop and hands each loop the time the one before left
// over, so one frame may cover several loops. The count is unsigned: -1 gives
// UINT_MAX, which repeats practically forever. However short the action, one
// step runs at most kMaxLoopsPerStep loops, so a zero-length action with a huge
// count cannot hang a frame.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    /// The most loops one step (or one update) runs.
    static constexpr unsigned kMaxLoopsPerStep = 1000;

    /// Runs `action` `times` times. A null action gives null with a log line.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    [[nodiscard]] Repeat* clone() const override;
    /// The reversed action, repeated as often.
    [[nodiscard]] Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float stepBy(float seconds) override;
    /// Drives the loops by overall progress (when an easing wraps the repeat).
    void update(float t) override;

    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    [[nodiscard]] unsigned getTimes() const { return m_times; }
    /// Loops finished in this run.
    [[nodiscard]] unsigned getCompletedLoops() const { return m_completed; }

protected:
    Repeat() = default;

private:
    // Stops the running loop and counts it; false when that stop stopped or
    // restarted this repeat.
    bool finishLoop(uint32_t run);
    // Done once every loop has been completed.
    void refreshDone() { m_done = m_completed >= m_times; }

    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 1;
    unsigned m_completed = 0;
    bool m_innerRunning = false;
};

}  // namespace engine
