// Waiting: an action that changes nothing for its duration. In a sequence it
// puts time between two other actions ("a callback 0.5 s later" is a delay then
// a call).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    /// Waits `duration` seconds. A negative or NaN duration becomes 0 with a log line.
    static DelayTime* create(float duration);

    [[nodiscard]] DelayTime* clone() const override;
    /// A wait reversed is the same wait.
    [[nodiscard]] DelayTime* reverse() const override;
    void update(float t) final;
    float stepBy(float seconds) override { return stepAs(*this, seconds); }

protected:
    DelayTime() = default;
};

}  // namespace engine
