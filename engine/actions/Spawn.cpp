/*
 * Runs a group of actions side by side on one target. Each member carries a running flag, and
 * m_runningCount counts the flags that are set; the spawn is done when that count reaches 0, so
 * the two must change together. stepBy gives the running members the same seconds, while update
 * rescales overall progress to each member's own length. Members may run code that stops or
 * restarts the spawn, so both loops compare runCount() after calling one and leave if it changed.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/ActionList.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace engine {

Spawn* Spawn::build(ActionArguments actions, bool trailingNullEnds) {
    auto* spawn = new Spawn();
    spawn->setActions(keptActions(std::move(actions), trailingNullEnds, "Spawn"));
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return build(ActionArguments(actions.begin(), actions.end()), false);
}

void Spawn::setActions(const ActionArguments& actions) {
    m_members.reserve(actions.size());
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        m_members.push_back({action, false});
        longest = std::max(longest, action->getDuration());
    }
    // The longest member sets the length; one endless member makes the whole spawn endless.
    m_duration = longest;
    m_steppedPart = m_members.empty() ? nullptr : m_members.front().action.get();
    refreshDone();
}

FiniteTimeAction* Spawn::getActionAt(size_t index) const {
    return index < m_members.size() ? m_members[index].action.get() : nullptr;
}

Spawn* Spawn::clone() const {
    ActionArguments copies;
    copies.reserve(m_members.size());
    for (const Member& member : m_members) {
        copies.push_back(member.action->clone());
    }
    auto* spawn = new Spawn();
    spawn->setActions(copies);
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::reverse() const {
    ActionArguments reversed;
    reversed.reserve(m_members.size());
    for (const Member& member : m_members) {
        FiniteTimeAction* action = member.action.get();
        FiniteTimeAction* back = action->reverse();
        // In a spawn of 3 seconds, a member of 1 second waits 2, so its reverse runs from second 2
        // to second 3. In an endless spawn the difference is infinite or not a number, and no
        // delay is added.
        const float wait = m_duration - action->getDuration();
        if (wait > 0 && std::isfinite(wait)) {
            back = Sequence::create(DelayTime::create(wait), back);
        }
        reversed.push_back(back);
    }
    auto* spawn = new Spawn();
    spawn->setActions(reversed);
    spawn->autorelease();
    return spawn;
}

void Spawn::startWithTarget(Node* target) {
    // Ends members left running by an earlier start, before the count is set afresh.
    stopMembers();
    ActionInterval::startWithTarget(target);
    const uint32_t run = runCount();
    m_runningCount = m_members.size();
    refreshDone();
    // All flags are set before the first member starts, so they agree with the count if that start
    // leads to a stop of the spawn.
    for (Member& member : m_members) {
        member.running = true;
    }
    for (Member& member : m_members) {
        member.action->startWithTarget(target);
        if (run != runCount()) {
            return;
        }
    }
}

void Spawn::stopMembers() {
    for (Member& member : m_members) {
        if (member.running) {
            // The flag and the count change before stop() is called, so a nested call passes over
            // this member and cannot lower the count twice.
            member.running = false;
            --m_runningCount;
            refreshDone();
            member.action->stop();
        }
    }
}

void Spawn::stop() {
    stopMembers();
    ActionInterval::stop();
}

float Spawn::stepBy(float seconds) {
    if (m_target == nullptr || isDone()) {
        return seconds;
    }
    const uint32_t run = runCount();
    const float given = std::max(0.0f, seconds);
    m_elapsed += static_cast<double>(given);
    // The leftover is what the longest member that ended in this step left.
    float left = given;
    for (Member& member : m_members) {
        if (!member.running) {
            continue;
        }
        // Members run in parallel, so each gets the full step, not what another one left.
        const float rest = member.action->stepBy(given);
        if (run != runCount()) {
            return 0;
        }
        if (member.action->isDone()) {
            member.running = false;
            --m_runningCount;
            refreshDone();
            member.action->stop();
            if (run != runCount()) {
                return 0;
            }
            // If a step of 0.5 ends one member with 0.4 over and another with 0.1 over, the spawn
            // hands back 0.1.
            left = std::min(left, rest);
        }
    }
    // While a member still runs, the whole step counts as used.
    return isDone() ? left : 0;
}

void Spawn::update(float t) {
    if (m_target == nullptr || !std::isfinite(m_duration)) {
        return;
    }
    const uint32_t run = runCount();
    const bool finishing = isEnd(t) || m_duration <= 0;
    for (Member& member : m_members) {
        // A member that has ended stays ended, even if an easing brings progress back below its
        // share.
        if (!member.running) {
            continue;
        }
        FiniteTimeAction* action = member.action.get();
        const float duration = action->getDuration();
        // Shorter members end at their own share of the time; the longest keeps
        // whatever progress the easing gives it until the spawn's end.
        const float progress = duration > 0 ? t * m_duration / duration : 1.0f;
        // In a spawn of 4 seconds, a member of 1 second has progress 0.8 at t = 0.2 and ends once
        // t reaches 0.25. A member as long as the spawn fails the duration test, so it may go past
        // 1 and ends only when finishing.
        if (finishing || (duration < m_duration && progress >= 1)) {
            action->update(1);
            if (run != runCount()) {
                return;
            }
            member.running = false;
            --m_runningCount;
            refreshDone();
            action->stop();
            if (run != runCount()) {
                return;
            }
            continue;
        }
        action->update(progress);
        if (run != runCount()) {
            return;
        }
    }
}

}  // namespace engine
