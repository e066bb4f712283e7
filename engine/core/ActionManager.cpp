#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

namespace {
// Removed entries wait in the array until there are at least this many.
constexpr size_t kCompactAtLeast = 32;
// How many entries ahead the step asks the memory for the next actions and
// nodes, so that they have arrived by the time it gets there.
constexpr size_t kPrefetchAhead = 8;
constexpr uintptr_t kLineBytes = 64;
// An action tree made in one go sits in the pool in a stretch of a few hundred
// bytes; one spread wider than this is asked for by its first action only.
constexpr uintptr_t kMostLines = 16;
// The node's fields that a step reads and writes (its running and paused
// flags, position, scale, opacity, the transform's dirty flag) come first in
// the node, in its first line, or in two when the node does not start on one.
constexpr uintptr_t kNodeLines = 2;

void prefetchLines(const char* from, uintptr_t lines) {
    for (uintptr_t line = 0; line < lines; ++line) {
        __builtin_prefetch(from + line * kLineBytes);
    }
}
}  // namespace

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
    ActionFootprint footprint;
    action->addToFootprint(footprint);
    // The last piece may run on into the next line.
    uintptr_t lines = (footprint.high - footprint.low) / kLineBytes + 2;
    const char* from = reinterpret_cast<const char*>(footprint.low);
    if (lines > kMostLines) {
        from = reinterpret_cast<const char*>(action);
        lines = 2;
    }
    m_entries.push_back({action, target, id, from, static_cast<uint32_t>(lines), false});
    m_byTarget[target].push_back({id, action});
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
        m_byTarget.erase(it);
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
            prefetchLines(ahead.footprint, ahead.footprintLines);
            prefetchLines(reinterpret_cast<const char*>(ahead.target), kNodeLines);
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
        if (!m_entries[i].removed && action->isDone()) {
            markRemoved(i, true);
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
