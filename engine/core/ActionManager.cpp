#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/nodes/Node.h"

namespace engine {

ActionManager::~ActionManager() { clear(); }

void ActionManager::addAction(Action* action, Node* target) {
    if (action == nullptr || target == nullptr) {
        log("ActionManager: an action needs an action and a target");
        return;
    }
    // A running action sits in the list of the node it was started on, which
    // may be another node than `target`: one action cannot serve two nodes.
    auto existing = m_byTarget.find(action->getOriginalTarget());
    if (existing != m_byTarget.end()) {
        for (const Entry* entry : existing->second) {
            if (entry->action.get() == action) {
                log("ActionManager: this action is already running");
                return;
            }
        }
    }
    auto* entry = new Entry();
    entry->action = action;
    entry->target = target;
    entry->fresh = m_updating;
    m_entries.push_back(entry);
    m_byTarget[target].push_back(entry);
    ++m_liveCount;
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Entry* entry, bool callStop) {
    if (entry->removed) {
        return;
    }
    entry->removed = true;
    --m_liveCount;
    auto it = m_byTarget.find(entry->target);
    if (it != m_byTarget.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), entry), list.end());
        if (list.empty()) {
            m_byTarget.erase(it);
        }
    }
    if (callStop) {
        // Keep the action alive while it stops: stop() may run game code.
        RefPtr<Action> keep = entry->action;
        keep->stop();
    }
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    for (Entry* entry : m_entries) {
        if (!entry->removed && entry->action.get() == action) {
            markRemoved(entry, true);
            break;
        }
    }
    if (!m_updating) {
        sweep();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) {
        return;
    }
    // Copy: stopping an action may run code that touches the list.
    EntryList list = it->second;
    for (Entry* entry : list) {
        markRemoved(entry, true);
    }
    if (!m_updating) {
        sweep();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) {
        return;
    }
    for (Entry* entry : it->second) {
        if (entry->action->getTag() == tag) {
            markRemoved(entry, true);
            break;
        }
    }
    if (!m_updating) {
        sweep();
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) {
        return;
    }
    EntryList list = it->second;
    for (Entry* entry : list) {
        if (entry->action->getTag() == tag) {
            markRemoved(entry, true);
        }
    }
    if (!m_updating) {
        sweep();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) {
        return nullptr;
    }
    for (const Entry* entry : it->second) {
        if (entry->action->getTag() == tag) {
            return entry->action.get();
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
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* entry = m_entries[i];
        if (entry->removed || entry->fresh || !entry->target->isRunning() || entry->target->isPaused()) {
            continue;
        }
        // The step may run callbacks that stop this very action.
        RefPtr<Action> action = entry->action;
        action->stepBy(seconds);
        if (!entry->removed && action->isDone()) {
            markRemoved(entry, true);
        }
    }
    m_updating = false;
    for (Entry* entry : m_entries) {
        entry->fresh = false;
    }
    sweep();
}

void ActionManager::sweep() {
    auto end = std::remove_if(m_entries.begin(), m_entries.end(), [](Entry* entry) {
        if (entry->removed) {
            delete entry;
            return true;
        }
        return false;
    });
    m_entries.erase(end, m_entries.end());
}

void ActionManager::clear() {
    for (Entry* entry : m_entries) {
        delete entry;
    }
    m_entries.clear();
    m_byTarget.clear();
    m_liveCount = 0;
}

}  // namespace engine
