#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {
namespace {
// Entries of finished nodes kept for reuse, at most.
constexpr size_t kMostSpareTargets = 256;
}  // namespace

namespace {
// Removed entries wait in the array until there are at least this many.
constexpr size_t kCompactAtLeast = 32;
// How many entries ahead the step asks the memory for the next actions and
// nodes, so that they have arrived by the time it gets there.
constexpr size_t kPrefetchAhead = 6;
constexpr uintptr_t kLineBytes = 64;

// Asks the memory for the first two lines of `object`. The fields a step reads
// and writes sit there: the node's running and paused flags, position, scale,
// opacity and dirty flag come first in the node, and an action's own fields
// fill one or two lines. Asking never faults, whatever the address.
void prefetchTwoLines(const void* object) {
    const auto* from = static_cast<const char*>(object);
    __builtin_prefetch(from);
    __builtin_prefetch(from + kLineBytes);
}
}  // namespace

ActionManager::StepPath ActionManager::pathOf(const Action* action) {
    StepPath path{};
    const Action* part = action;
    for (const Action*& place : path) {
        place = part;
        if (const Action* inner = part->getSteppedPart()) {
            part = inner;
        }
    }
    return path;
}

ActionManager::ActionManager() { m_spareTargets.reserve(kMostSpareTargets); }

ActionManager::~ActionManager() { clear(); }

void ActionManager::addAction(Action* action, Node* target) {
    if (action == nullptr || target == nullptr) {
        log("ActionManager: an action needs an action and a target");
        return;
    }
    // One action cannot serve two nodes, nor one node twice.
    if (action->m_managerId != 0) {
        log("ActionManager: this action is already running");
        return;
    }
    const uint64_t id = m_nextId++;
    action->retain();
    action->m_managerId = id;
    m_entries.push_back({action, target, id, pathOf(action), false});
    auto list = m_byTarget.find(target);
    if (list == m_byTarget.end() && !m_spareTargets.empty()) {
        TargetMap::node_type entry = std::move(m_spareTargets.back());
        m_spareTargets.pop_back();
        entry.key() = target;
        list = m_byTarget.insert(std::move(entry)).position;
    } else if (list == m_byTarget.end()) {
        list = m_byTarget.emplace(target, RunningList()).first;
    }
    list->second.push_back({id, action});
    ++m_liveCount;
    action->startWithTarget(target);
}

size_t ActionManager::indexOf(uint64_t id) const {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                               [](const Entry& entry, uint64_t wanted) { return entry.id < wanted; });
    if (id == 0 || it == m_entries.end() || it->id != id || it->removed) {
        return npos;
    }
    return static_cast<size_t>(it - m_entries.begin());
}

void ActionManager::markRemoved(size_t index, bool callStop) {
    Entry& entry = m_entries[index];
    if (entry.removed) {
        return;
    }
    entry.removed = true;
    --m_liveCount;
    ++m_removedCount;
    Action* action = entry.action;
    action->m_managerId = 0;
    auto it = m_byTarget.find(entry.target);
    if (it != m_byTarget.end()) {
        RunningList& list = it->second;
        const uint64_t id = entry.id;
        auto found = std::find_if(list.begin(), list.end(), [id](const Running& running) { return running.id == id; });
        if (found != list.end()) {
            list.erase(found);
        }
    }
    // The entry's reference is dropped after the step, or at once between
    // steps, but only once stop() has returned (it may run game code that
    // stops more actions).
    if (callStop) {
        action->stop();
    }
    m_dropped.push_back(action);
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    const size_t index = indexOf(action->m_managerId);
    if (index == npos) {
        return;
    }
    markRemoved(index, true);
    sweepIfIdle();
}

template <typename Match>
void ActionManager::removeFromTarget(const Node* target, Match matches, bool onlyFirst) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) {
        return;
    }
    // Copy what to stop first: stopping an action may run code that changes the list.
    RunningList picked;
    for (const Running& running : it->second) {
        if (matches(running.action)) {
            picked.push_back(running);
            if (onlyFirst) {
                break;
            }
        }
    }
    for (const Running& running : picked) {
        // Found again by number each time: an earlier stop may have swept (and
        // freed) the others.
        const size_t index = indexOf(running.id);
        if (index != npos) {
            markRemoved(index, true);
        }
    }
    sweepIfIdle();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    removeFromTarget(
        target, [](const Action*) { return true; }, false);
    // A node that stops everything (always, when it is destroyed) drops its list.
    auto it = m_byTarget.find(target);
    if (it != m_byTarget.end() && it->second.empty()) {
        if (m_spareTargets.size() < kMostSpareTargets) {
            m_spareTargets.push_back(m_byTarget.extract(it));
        } else {
            m_byTarget.erase(it);
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeFromTarget(
        target, [tag](const Action* action) { return action->getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    removeFromTarget(
        target, [tag](const Action* action) { return action->getTag() == tag; }, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) {
        return nullptr;
    }
    for (const Running& running : it->second) {
        if (running.action->getTag() == tag) {
            return running.action;
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? 0 : it->second.size();
}

void ActionManager::update(float seconds) {
    m_updating = true;
    // Entries added while this runs sit past `count` and wait for the next
    // frame; nothing is swept until the loop is over, so indices hold.
    const size_t count = m_entries.size();
    const uint64_t clears = m_clears;
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < m_entries.size()) {
            const Entry& ahead = m_entries[i + kPrefetchAhead];
            for (const Action* part : ahead.path) {
                prefetchTwoLines(part);
            }
            prefetchTwoLines(ahead.target);
        }
        const Entry& entry = m_entries[i];
        if (entry.removed || !entry.target->isRunning() || entry.target->isPaused()) {
            continue;
        }
        // The entry's reference keeps the action alive even when a callback
        // stops it (or removes its node) during the step.
        Action* action = entry.action;
        action->stepBy(seconds);
        if (m_clears != clears) {
            // A callback cleared the whole manager: what it holds now is new.
            break;
        }
        Entry& stepped = m_entries[i];
        if (stepped.removed) {
            continue;
        }
        if (action->isDone()) {
            markRemoved(i, true);
        } else {
            // The parts were just read by the step, so following them is cheap now.
            stepped.path = pathOf(action);
        }
    }
    m_updating = false;
    sweepIfIdle();
}

void ActionManager::sweepIfIdle() {
    if (m_updating) {
        return;
    }
    // One at a time from the back: a release can destroy nodes whose
    // destructors come back here and stop (and drop) more actions.
    while (!m_dropped.empty()) {
        Action* action = m_dropped.back();
        m_dropped.pop_back();
        action->release();
    }
    // Removed entries are skipped by the step; the array is compacted once they
    // are a good share of it, so stopping many actions costs each one a
    // constant share of a pass and no frame makes a pass of its own.
    if (m_removedCount > kCompactAtLeast && m_removedCount * 4 > m_entries.size()) {
        compact();
    }
}

void ActionManager::compact() {
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.removed; }),
        m_entries.end());
    m_removedCount = 0;
}

void ActionManager::clear() {
    for (const Entry& entry : m_entries) {
        if (!entry.removed) {
            entry.action->m_managerId = 0;
            m_dropped.push_back(entry.action);
        }
    }
    m_entries.clear();
    ++m_clears;
    m_byTarget.clear();
    m_liveCount = 0;
    m_removedCount = 0;
    // Called from inside a step, the references go once the step is over.
    sweepIfIdle();
}

}  // namespace engine
