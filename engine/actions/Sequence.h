// Actions one after another. The sequence owns (retains) its actions, keeps
// them in a list in the order given, and starts each one when it is reached.
//
// Stepped by time, it hands each action the seconds the one before it left
// over, so one frame may finish several actions, and instant actions run in the
// frame they are reached. It stops the current action when it moves past it and
// when the sequence itself is stopped, so an action with side effects (a sound)
// can end them. A callback inside it may stop or restart the sequence; the step
// ends there.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionList.h"
#include "engine/actions/ActionPool.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    /// Runs the actions in the order given. A trailing nullptr is allowed and
    /// ignored (`Sequence::create(a, b, nullptr)`); other null arguments are
    /// skipped with a log line. With no action at all the sequence ends at once
    /// (with a log line).
    template <typename... More>
    requires(std::is_convertible_v<More, FiniteTimeAction*>&&...) static Sequence* create(FiniteTimeAction* first,
                                                                                          More... more) {
        return build({first, static_cast<FiniteTimeAction*>(more)...}, true);
    }
    /// Runs the actions of the list in order; null entries are skipped with a log line.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    [[nodiscard]] Sequence* clone() const override;
    /// The reversed actions in the opposite order.
    [[nodiscard]] Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float stepBy(float seconds) override;
    /// Drives the actions by overall progress (when an easing wraps the
    /// sequence). Progress only moves forward through the actions: a value that
    /// goes back (an elastic easing) moves within the current action.
    void update(float t) override;

    [[nodiscard]] size_t getActionCount() const { return m_actions.size(); }
    [[nodiscard]] FiniteTimeAction* getActionAt(size_t index) const;
    /// Index of the action now running; getActionCount() once all are done.
    [[nodiscard]] size_t getCurrentIndex() const { return m_current; }

protected:
    Sequence() = default;

private:
    static Sequence* build(ActionArguments actions, bool trailingNullEnds);
    void setActions(const ActionArguments& actions);
    // Starts the current action if it has not started; false when that start
    // stopped or restarted this sequence.
    bool startCurrent(uint32_t run);
    // Stops the current action and moves to the next; false when that stop
    // stopped or restarted this sequence.
    bool finishCurrent(uint32_t run);

    std::vector<RefPtr<FiniteTimeAction>, ActionPoolAllocator<RefPtr<FiniteTimeAction>>> m_actions;
    // Where each action ends, in seconds from the start of the sequence.
    std::vector<double, ActionPoolAllocator<double>> m_ends;
    size_t m_current = 0;
    bool m_currentRunning = false;
};

}  // namespace engine
