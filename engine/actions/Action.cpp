/*
 * Gives actions their default run cycle: starting sets the target, stepping calls update with the
 * progress, and stopping drops the target. Intervals clear their elapsed time on each start, while
 * instants finish in a single step. Durations that are negative or not finite become 0.
 */
#include "engine/actions/Action.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Action* Action::reverse() const {
    log("Action: this action has no reverse; using a copy");
    return clone();
}

void Action::startWithTarget(Node* target) {
    m_target = target;
    // Start and stop both raise the count, so a value saved earlier shows whether the action was
    // restarted or stopped since.
    ++m_runCount;
}

void Action::stop() {
    m_target = nullptr;
    ++m_runCount;
}

float Action::stepBy(float seconds) {
    m_done = true;
    update(1);
    return seconds;
}

void Action::update(float /*t*/) {}

void FiniteTimeAction::setDuration(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        log("Action: duration %f refused; using 0", static_cast<double>(seconds));
        seconds = 0;
    }
    m_duration = seconds;
}

float FiniteTimeAction::finiteOr(float value, float fallback, const char* what) {
    if (!std::isfinite(value)) {
        log("Action: %s %f refused; using %g", what, static_cast<double>(value), static_cast<double>(fallback));
        return fallback;
    }
    return value;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    log("Action: this action has no reverse; using a copy");
    return clone();
}

bool ActionInterval::initWithDuration(float seconds) {
    // Judged on the raw value, since setDuration replaces a bad one: -1 returns false yet leaves a
    // duration of 0.
    const bool usable = std::isfinite(seconds) && seconds >= 0;
    setDuration(seconds);
    return usable;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

float ActionInterval::stepBy(float seconds) {
    return advance(seconds, [this](float t) { update(t); });
}

ActionInterval* ActionInterval::reverse() const {
    log("Action: this action has no reverse; using a copy");
    return clone();
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

float ActionInstant::stepBy(float seconds) {
    // Further steps do nothing until startWithTarget clears the flag, so update(1) runs once per
    // start.
    if (!m_done) {
        m_done = true;
        update(1);
    }
    return seconds;
}

ActionInstant* ActionInstant::reverse() const { return clone(); }

}  // namespace engine
