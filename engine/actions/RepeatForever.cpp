/*
 * Restarts an inner action for as long as the repeat has a target, passing unused time from one
 * loop to the next. Only stepBy advances it, as an endless action has no overall progress. As in
 * Repeat, a changed runCount after an inner call means this run is over and the step must end.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (action == nullptr) {
        log("RepeatForever: a null action cannot be repeated");
        return nullptr;
    }
    // The comparison is negated so that a NaN duration is refused too; a plain "less or equal"
    // test would let it through.
    if (!(static_cast<double>(action->getDuration()) > kTimeTolerance)) {
        log("RepeatForever: an action that takes no time cannot repeat forever; refused");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->m_inner = action;
    repeat->m_steppedPart = action;
    // Repeat::update looks for a non-finite inner duration like this one and does nothing then.
    repeat->m_duration = std::numeric_limits<float>::infinity();
    repeat->autorelease();
    return repeat;
}

RepeatForever* RepeatForever::clone() const { return RepeatForever::create(m_inner->clone()); }

RepeatForever* RepeatForever::reverse() const { return RepeatForever::create(m_inner->reverse()); }

void RepeatForever::startWithTarget(Node* target) {
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = true;
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

float RepeatForever::stepBy(float seconds) {
    if (m_target == nullptr) {
        return seconds;
    }
    const uint32_t run = runCount();
    ActionInterval* inner = m_inner.get();
    float left = std::max(0.0f, seconds);
    m_elapsed += static_cast<double>(left);
    for (unsigned loops = 0; loops < kMaxLoopsPerStep; ++loops) {
        if (!m_innerRunning) {
            m_innerRunning = true;
            inner->startWithTarget(m_target);
            if (run != runCount()) {
                return 0;
            }
        }
        left = inner->stepBy(left);
        // The run is checked first, because after a restart the inner action's done state belongs
        // to the new run.
        if (run != runCount() || !inner->isDone()) {
            return 0;
        }
        // Flag and count are settled before stop, which may re-enter this object.
        m_innerRunning = false;
        ++m_completed;
        inner->stop();
        if (run != runCount()) {
            return 0;
        }
    }
    // Reached when the loop limit is used up: time still left is not carried over, and the next
    // step starts the next loop.
    return 0;
}

void RepeatForever::update(float /*t*/) {}

}  // namespace engine
