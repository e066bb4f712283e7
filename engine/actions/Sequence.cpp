/*
 * Runs a list of actions one at a time, driven either by seconds through stepBy or by overall
 * progress through update. Both loops start the current action, advance it, and on its end stop it
 * and move the index on. Calls into an action can run code that stops or restarts the sequence, so
 * the loops remember runCount() and leave as soon as it differs. startWithTarget must come before
 * either kind of driving.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/ActionList.h"

namespace engine {

Sequence* Sequence::build(ActionArguments actions, bool trailingNullEnds) {
    auto* sequence = new Sequence();
    sequence->setActions(keptActions(std::move(actions), trailingNullEnds, "Sequence"));
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return build(ActionArguments(actions.begin(), actions.end()), false);
}

void Sequence::setActions(const ActionArguments& actions) {
    m_actions.reserve(actions.size());
    m_ends.reserve(actions.size());
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        m_actions.emplace_back(action);
        total += static_cast<double>(action->getDuration());
        // Running totals: durations of 1, 0 and 2 seconds give ends of 1, 1 and 3.
        m_ends.push_back(total);
    }
    // Set directly: an endless action inside makes the sequence endless.
    m_duration = static_cast<float>(total);
    m_done = m_actions.empty();
    m_steppedPart = m_actions.empty() ? nullptr : m_actions.front().get();
}

FiniteTimeAction* Sequence::getActionAt(size_t index) const {
    return index < m_actions.size() ? m_actions[index].get() : nullptr;
}

Sequence* Sequence::clone() const {
    ActionArguments copies;
    copies.reserve(m_actions.size());
    for (const auto& action : m_actions) {
        copies.push_back(action->clone());
    }
    auto* sequence = new Sequence();
    sequence->setActions(copies);
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::reverse() const {
    ActionArguments reversed;
    reversed.reserve(m_actions.size());
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        reversed.push_back((*it)->reverse());
    }
    auto* sequence = new Sequence();
    sequence->setActions(reversed);
    sequence->autorelease();
    return sequence;
}

void Sequence::startWithTarget(Node* target) {
    if (m_currentRunning) {
        // Started again without a stop: end the action that was left running.
        m_currentRunning = false;
        m_actions[m_current]->stop();
    }
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_done = m_actions.empty();
    // The result can be ignored because nothing here runs after the start.
    startCurrent(runCount());
}

void Sequence::stop() {
    if (m_currentRunning) {
        // Cleared before the call, so a nested stop() does not stop the same action twice.
        m_currentRunning = false;
        m_actions[m_current]->stop();
    }
    ActionInterval::stop();
}

bool Sequence::startCurrent(uint32_t run) {
    if (m_currentRunning || m_current >= m_actions.size()) {
        return true;
    }
    // Set before the action starts, so if its start stops the sequence, stop() finds it running
    // and ends it too.
    m_currentRunning = true;
    m_steppedPart = m_actions[m_current].get();
    m_steppedPart->startWithTarget(m_target);
    return run == runCount();
}

bool Sequence::finishCurrent(uint32_t run) {
    m_currentRunning = false;
    FiniteTimeAction* action = m_actions[m_current].get();
    // The index and the done flag move on before the action's stop() runs, so code called from
    // there already sees the sequence past this action.
    ++m_current;
    m_done = m_current >= m_actions.size();
    action->stop();
    return run == runCount();
}

float Sequence::stepBy(float seconds) {
    if (m_target == nullptr || isDone()) {
        // Nothing is used here, so the caller gets all the time back.
        return seconds;
    }
    const uint32_t run = runCount();
    const float given = std::max(0.0f, seconds);
    float left = given;
    while (m_current < m_actions.size()) {
        if (!startCurrent(run)) {
            return 0;
        }
        // The running action, read from the sequence itself rather than its list.
        Action* action = m_steppedPart;
        const float rest = action->stepBy(left);
        // Checked before any member is touched again: after a restart, the index and elapsed time
        // belong to the new run.
        if (run != runCount()) {
            // A callback stopped or restarted this sequence.
            return 0;
        }
        if (!action->isDone()) {
            m_elapsed += static_cast<double>(left);
            return 0;
        }
        if (!finishCurrent(run)) {
            return 0;
        }
        // Counts only the time this action used. With 0.2 seconds to go and a step of 0.5, rest is
        // 0.3: 0.2 is added here and the next action is stepped by 0.3.
        m_elapsed += static_cast<double>(left - rest);
        left = rest;
    }
    return left;
}

void Sequence::update(float t) {
    const double total = static_cast<double>(m_duration);
    // An endless sequence has no total to take a share of, so progress cannot drive it.
    if (m_target == nullptr || !std::isfinite(total)) {
        return;
    }
    const uint32_t run = runCount();
    const bool finishing = isEnd(t) || total <= 0;
    const double time = finishing ? total : static_cast<double>(t) * total;
    m_elapsed = std::max(0.0, time);
    // A large jump in progress skips nothing: each action passed over is still started, taken to
    // its end and stopped, in order.
    while (m_current < m_actions.size()) {
        if (!startCurrent(run)) {
            return;
        }
        FiniteTimeAction* action = m_actions[m_current].get();
        const bool last = m_current + 1 == m_actions.size();
        // The last action keeps whatever progress the easing gives it (an
        // overshoot beyond 1 included) until the sequence's own end.
        if (finishing || (!last && time >= m_ends[m_current] - kTimeTolerance)) {
            action->update(1);
            if (run != runCount() || !finishCurrent(run)) {
                return;
            }
            continue;
        }
        const double duration = static_cast<double>(action->getDuration());
        if (duration > 0) {
            // With ends of 1 and 3, t = 0.5 is 1.5 seconds, so the second action, 2 seconds long
            // from 1, gets 0.25. Time that falls back before begin gives a negative progress
            // instead of returning to the earlier action.
            const double begin = m_ends[m_current] - duration;
            action->update(static_cast<float>((time - begin) / duration));
        }
        // A zero-length last action runs only at the very end.
        return;
    }
}

}  // namespace engine
