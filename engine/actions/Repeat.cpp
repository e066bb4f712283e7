/*
 * Runs an inner action a set number of times, driven either by seconds through stepBy or by
 * overall progress through update. Both paths share the completed count and the flag that tells
 * whether the inner action is started. Inner calls can stop or restart this repeat, so both paths
 * note runCount on entry and leave as soon as it differs.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        log("Repeat: a null action cannot be repeated");
        return nullptr;
    }
    auto* repeat = new Repeat();
    repeat->m_inner = action;
    repeat->m_steppedPart = action;
    repeat->m_times = times;
    repeat->refreshDone();
    // Set directly: the product can exceed what setDuration accepts.
    repeat->m_duration = action->getDuration() * static_cast<float>(times);
    repeat->autorelease();
    return repeat;
}

Repeat* Repeat::clone() const { return Repeat::create(m_inner->clone(), m_times); }

Repeat* Repeat::reverse() const { return Repeat::create(m_inner->reverse(), m_times); }

void Repeat::startWithTarget(Node* target) {
    // Ends a loop left over from an earlier run. The flag is cleared before the call, so a nested
    // stop of this repeat does not stop the inner action twice.
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    refreshDone();
    // With zero times the repeat is already done here, and the inner action is never started.
    if (m_times > 0) {
        m_innerRunning = true;
        m_inner->startWithTarget(target);
    }
}

void Repeat::stop() {
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

bool Repeat::finishLoop(uint32_t run) {
    // The bookkeeping comes before the inner stop, because that call may restart this repeat;
    // counting afterwards would add a loop to the new run.
    m_innerRunning = false;
    ++m_completed;
    refreshDone();
    m_inner->stop();
    return run == runCount();
}

float Repeat::stepBy(float seconds) {
    if (m_target == nullptr || isDone()) {
        return seconds;
    }
    const uint32_t run = runCount();
    float left = std::max(0.0f, seconds);
    m_elapsed += static_cast<double>(left);
    for (unsigned loops = 0; loops < kMaxLoopsPerStep; ++loops) {
        if (!m_innerRunning) {
            m_innerRunning = true;
            m_inner->startWithTarget(m_target);
            if (run != runCount()) {
                return 0;
            }
        }
        const float rest = m_inner->stepBy(left);
        if (run != runCount() || !m_inner->isDone()) {
            return 0;
        }
        if (!finishLoop(run)) {
            return 0;
        }
        left = rest;
        if (isDone()) {
            // The whole step was added to the elapsed time above, so the unused part is taken
            // back. Three 1-second loops given 3.5 seconds leave 0.5 to return and 3 elapsed.
            m_elapsed -= static_cast<double>(left);
            return left;
        }
    }
    // The rest of the loops wait for the next step.
    return 0;
}

void Repeat::update(float t) {
    if (m_target == nullptr || isDone()) {
        return;
    }
    const uint32_t run = runCount();
    const double loopSeconds = static_cast<double>(m_inner->getDuration());
    if (!std::isfinite(loopSeconds)) {
        return;
    }
    // Loops without length count as finishing, so they all complete and the division by
    // loopSeconds at the end is not reached.
    const bool finishing = isEnd(t) || loopSeconds <= 0;
    // Progress below 0 (an easing that pulls back first) carries the first loop
    // back before its start.
    const double time = static_cast<double>(t) * loopSeconds * m_times;
    // Loops that the progress has passed. Before the end the last loop stays
    // open, so an easing that overshoots carries it past its end value.
    unsigned reached = m_times;
    if (!finishing) {
        // With 3 loops of 2 seconds, t = 0.5 gives time 3 and one passed loop; the second then
        // gets progress (3 - 2) / 2 = 0.5. The tolerance keeps rounding from holding back a loop
        // that is just complete.
        const double passed = std::max(0.0, std::floor((time + kTimeTolerance) / loopSeconds));
        reached = static_cast<unsigned>(std::min(passed, static_cast<double>(m_times - 1)));
    }
    unsigned loops = 0;
    while (m_completed < reached) {
        if (loops++ >= kMaxLoopsPerStep) {
            // Skip the rest of the passed loops without running them.
            m_completed = reached;
            refreshDone();
            break;
        }
        if (!m_innerRunning) {
            m_innerRunning = true;
            m_inner->startWithTarget(m_target);
            if (run != runCount()) {
                return;
            }
        }
        m_inner->update(1);
        if (run != runCount() || !finishLoop(run)) {
            return;
        }
    }
    if (isDone()) {
        return;
    }
    if (!m_innerRunning) {
        m_innerRunning = true;
        m_inner->startWithTarget(m_target);
        if (run != runCount()) {
            return;
        }
    }
    // Finished loops are not undone: if the progress falls back behind them, the current loop gets
    // a value below 0.
    m_inner->update(static_cast<float>((time - m_completed * loopSeconds) / loopSeconds));
}

}  // namespace engine
