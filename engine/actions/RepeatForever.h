// An interval action run again and again until it is stopped. It owns (retains)
// its action, restarts it for every loop and hands each loop the time the one
// before left over; it is never done (isDone() stays false), so it leaves the action manager only when
// stopped (or with its node). An endless repeat of an action that takes no time
// would never let a frame end, so it is refused.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class RepeatForever : public ActionInterval {
public:
    /// The most loops one step runs, however short the action.
    static constexpr unsigned kMaxLoopsPerStep = 1000;

    /// Runs `action` forever. A null action, or one that takes no time (a
    /// 0-second action, a sequence of instant actions), gives null with a log line.
    static RepeatForever* create(ActionInterval* action);

    [[nodiscard]] RepeatForever* clone() const override;
    /// The reversed action, repeated forever.
    [[nodiscard]] RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float stepBy(float seconds) override;
    /// An endless action has no overall progress: nothing happens.
    void update(float t) override;

    [[nodiscard]] ActionInterval* getInnerAction() const { return m_inner.get(); }
    /// Loops finished in this run.
    [[nodiscard]] unsigned long long getCompletedLoops() const { return m_completed; }

protected:
    RepeatForever() = default;

private:
    RefPtr<ActionInterval> m_inner;
    unsigned long long m_completed = 0;
    bool m_innerRunning = false;
};

}  // namespace engine
