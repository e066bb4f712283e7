// Actions that move a progress timer's percentage over time: ProgressTo from
// wherever the timer stands when the action starts, ProgressFromTo between two
// given values. Both end exactly on their target percentage (0 means 0, not a
// hair above), as every interval action ends exactly on its end value.
//
// They only act on a ProgressTimer; started on any other node they do nothing
// (with one log line).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ProgressTimer;

class ProgressTo : public ActionInterval {
public:
    /// Moves the percentage to `percent` (clamped to 0..100 by the timer) in
    /// `duration` seconds. A bad duration becomes 0 with a log line; a NaN
    /// target keeps the timer where it is.
    static ProgressTo* create(float duration, float percent);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] ProgressTo* clone() const override;
    [[nodiscard]] float getTargetPercentage() const { return m_to; }

protected:
    ProgressTo() = default;

private:
    ProgressTimer* m_timer = nullptr;
    float m_from = 0;
    float m_to = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    /// Sets the percentage to `from` at the start and moves it to `to` in
    /// `duration` seconds. A NaN end is replaced by the other end.
    static ProgressFromTo* create(float duration, float from, float to);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] ProgressFromTo* clone() const override;
    /// The same move backwards: from `to` to `from`.
    [[nodiscard]] ProgressFromTo* reverse() const override;
    [[nodiscard]] float getFromPercentage() const { return m_from; }
    [[nodiscard]] float getToPercentage() const { return m_to; }

protected:
    ProgressFromTo() = default;

private:
    ProgressTimer* m_timer = nullptr;
    float m_from = 0;
    float m_to = 0;
};

}  // namespace engine
