// The base classes of every action: a change applied to a node over time.
//
// Actions are stepped by the action manager with the frame's seconds. An
// interval action's `stepBy` consumes the time it needs and returns what is
// left over once it is done, so sequences, repeats and delays stay exact when
// one frame's time crosses several boundaries. Its `update(t)` applies the
// change at progress t (0 at the start, 1 at the end, exactly). An easing may
// hand over progress below 0 or above 1 on the way; values follow it there
// (a back-out scale goes past its end factor and comes back), and only
// progress of exactly 1, which the caller hands over when the action's own
// time ends, puts the end value in place.
//
// Writing an action of one's own (a sound that plays while the action runs, for
// example): derive from ActionInterval, give it a `create()` that calls
// `initWithDuration` and `autorelease`, and override what it needs:
//   startWithTarget(node)  take the start values (call the base first),
//   update(t)              apply the change at progress t,
//   stop()                 end side effects (call the base last),
//   clone(), reverse()     a fresh copy, the reversed action.
// A container (sequence, repeat, spawn, easing) calls stop() exactly once for
// every time it called startWithTarget(), also when the container itself is
// stopped half-way.
#pragma once

#include <cstdint>
#include <string>

#include "engine/actions/ActionPool.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// `value` rounded to the nearest whole number (halves away from 0) and kept
/// inside 0..255, for opacities and colour channels that an easing may carry
/// past their ends. NaN gives 0.
inline uint8_t roundToByte(float value) {
    if (!(value > 0)) {
        return 0;
    }
    if (value >= 255) {
        return 255;
    }
    return static_cast<uint8_t>(static_cast<double>(value) + 0.5);
}

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Every action, the game's own included, lives in the action pool, so that
    // the actions of one node sit together in memory (see ActionPool.h).
    static void* operator new(size_t bytes) { return ActionPool::allocate(bytes); }
    static void operator delete(void* memory, size_t bytes) noexcept { ActionPool::deallocate(memory, bytes); }

    /// A fresh copy that has not started (the tag is not copied).
    [[nodiscard]] virtual Action* clone() const = 0;
    /// The reversed action, where one exists; otherwise a clone (and a log line).
    [[nodiscard]] virtual Action* reverse() const;

    /// Binds the action to its target and takes the target's start values.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is stopped; the target stays as it is.
    virtual void stop();
    /// True once the action has nothing more to do. A plain flag that each
    /// kind of action keeps up to date, so that containers and the action
    /// manager read it without a call.
    [[nodiscard]] bool isDone() const { return m_done; }

    /// Advances the action by `seconds` and returns the seconds it did not use
    /// (0 while it is still running).
    virtual float stepBy(float seconds);
    /// Applies the change at progress t, 0..1 (easings may go beyond).
    virtual void update(float t);
    /// True for the progress that ends a run: exactly 1. Progress that only
    /// passes near or beyond 1 on the way follows the curve instead.
    [[nodiscard]] static bool isEnd(float t) { return t == 1.0f; }

    /// The action inside this one that a step goes on to: a sequence's
    /// current action, a repeat's or an easing's action, a spawn's first
    /// member; null for an action that holds none. The action manager follows
    /// these after each step, so that it can ask the memory for the actions
    /// the next step will go through a little before it gets there.
    [[nodiscard]] const Action* getSteppedPart() const { return m_steppedPart; }

    [[nodiscard]] Node* getTarget() const { return m_target; }
    /// Sets the tag used by get/stop-by-tag; replaces the previous one. Default -1.
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getTag() const { return m_tag; }

protected:
    Action() = default;

    /// Grows by one at every start and every stop. A container compares it
    /// before and after calling out to its children: when it changed, a
    /// callback stopped (or restarted) the container and the step must end.
    [[nodiscard]] uint32_t runCount() const { return m_runCount; }

    // The members are in this order so that the small ones fill the gaps
    // between the large ones: an action is stepped every frame, and the
    // fewer lines of memory it takes, the fewer the step has to wait for.
    int m_tag = kInvalidTag;

private:
    friend class ActionManager;
    uint32_t m_runCount = 0;

protected:
    // What isDone() answers.
    bool m_done = false;
    Node* m_target = nullptr;
    // What getSteppedPart() answers. It only ever points at an action this
    // one holds, so it lives as long as this action does.
    Action* m_steppedPart = nullptr;

private:
    // The action manager's number for the run this action is in; 0 when the
    // manager is not running it. It finds the action's entry without a search
    // through every running action.
    uint64_t m_managerId = 0;
};

/// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    /// The duration in seconds (infinite for actions that never end).
    [[nodiscard]] float getDuration() const { return m_duration; }
    /// Replaces the duration. Negative or NaN durations become 0 with a log line.
    void setDuration(float seconds);
    [[nodiscard]] FiniteTimeAction* clone() const override = 0;
    [[nodiscard]] FiniteTimeAction* reverse() const override;

protected:
    /// `value` when it is finite; otherwise `fallback`, with one log line naming `what`.
    static float finiteOr(float value, float fallback, const char* what);

    float m_duration = 0;
};

/// An action that spreads its change over its duration.
class ActionInterval : public FiniteTimeAction {
public:
    /// Time comparisons allow this much slack (see Scheduler::kTimeTolerance),
    /// so that durations given in seconds end on whole frames of 1/60 s.
    static constexpr double kTimeTolerance = 1e-4;

    void startWithTarget(Node* target) override;
    float stepBy(float seconds) override;
    /// Seconds this run has used so far.
    [[nodiscard]] float getElapsed() const { return static_cast<float>(m_elapsed); }
    [[nodiscard]] ActionInterval* clone() const override = 0;
    [[nodiscard]] ActionInterval* reverse() const override;

protected:
    /// Sets the duration, refusing bad values (one log line, 0 instead).
    /// Returns true when it was usable.
    bool initWithDuration(float seconds);
    /// What stepBy() does, with `Kind`'s own update() called directly rather
    /// than through the virtual table: for the common actions whose update()
    /// is final, so that their step makes one call instead of two.
    template <typename Kind>
    float stepAs(Kind& self, float seconds) {
        return advance(seconds, [&self](float t) { self.Kind::update(t); });
    }
    double m_elapsed = 0;

private:
    // Adds the step's seconds (none for a negative or NaN step) and applies
    // the progress through `apply`; at the end exactly 1, and the seconds
    // left over are returned.
    template <typename Apply>
    float advance(float seconds, Apply apply) {
        if (m_done) {
            return seconds;
        }
        m_elapsed += seconds > 0 ? static_cast<double>(seconds) : 0.0;
        if (m_elapsed >= static_cast<double>(m_duration) - kTimeTolerance) {
            m_done = true;
            apply(1.0f);
            const double over = m_elapsed - static_cast<double>(m_duration);
            return over > 0 ? static_cast<float>(over) : 0.0f;
        }
        apply(static_cast<float>(m_elapsed / static_cast<double>(m_duration)));
        return 0;
    }
};

/// An action that happens at once, in the frame it is reached.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    float stepBy(float seconds) override;
    [[nodiscard]] ActionInstant* clone() const override = 0;
    /// Instant actions that have no opposite reverse to a copy of themselves.
    [[nodiscard]] ActionInstant* reverse() const override;
};

}  // namespace engine
