// Runs every action of every node, in the order the actions were started.
//
// The manager is re-entrant: an action's callback may stop every action of its
// own node, start new ones, remove nodes or replace the scene. Entries are only
// marked while the manager steps and are swept when the step is over; actions
// started during a step wait for the next frame.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    /// Starts `action` on `target` (retaining it). A null action or target, or an
    /// action already running (on this node or another), is refused with a log line.
    void addAction(Action* action, Node* target);
    /// Stops and removes the action. Unknown actions are ignored.
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    /// Stops the first running action of the target with this tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);

    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    /// Actions of the target that are not done yet.
    [[nodiscard]] size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    [[nodiscard]] size_t getNumberOfRunningActions() const { return m_liveCount; }

    /// Steps every action whose target is running and not paused.
    void update(float seconds);
    /// Removes every action without stopping it (used when the director resets).
    void clear();

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        bool removed = false;
        bool fresh = false;
    };
    using EntryList = std::vector<Entry*>;

    void markRemoved(Entry* entry, bool callStop);
    void sweep();

    // Every entry in start order; the per-target lists hold the same entries.
    EntryList m_entries;
    std::unordered_map<const Node*, EntryList> m_byTarget;
    size_t m_liveCount = 0;
    bool m_updating = false;
};

}  // namespace engine
