// Runs every action of every node, in the order the actions were started.
//
// The manager is re-entrant: an action's callback may stop every action of its
// own node, start new ones, remove nodes or replace the scene. Entries are only
// marked while the manager steps and let go when the step is over; actions
// started during a step wait for the next frame.
//
// The entries sit by value in one array in start order, so a frame's step walks
// memory straight through and touches nothing else of the manager. Each entry
// holds one reference to its action until it is let go after the step, so the
// step needs no retain and release of its own; removed entries stay in the
// array, skipped, until they are a good share of it. Every entry has a number that grows with the
// start order; the action keeps its number, which finds its entry by a binary
// search, and each node's list of running actions answers the per-node calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/actions/ActionPool.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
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
    // How deep into an action the manager follows the parts a step goes
    // through (a repeat, its sequence, the sequence's current action, ...).
    static constexpr size_t kPathDepth = 4;
    using StepPath = std::array<const Action*, kPathDepth>;

    struct Entry {
        // One reference, dropped when the entry is swept.
        Action* action = nullptr;
        Node* target = nullptr;
        uint64_t id = 0;
        // The action and the parts inside it that its last step went through
        // (see Action::getSteppedPart), taken after each step; the memory is
        // asked for them a few entries before the step reaches this one.
        // Deeper parts than kPathDepth are not asked for; unused places
        // repeat the deepest part.
        StepPath path{};
        bool removed = false;
    };
    // A node's running action, with the number of its entry.
    struct Running {
        uint64_t id = 0;
        Action* action = nullptr;
    };
    // In the action pool: a node's list grows without a system allocation.
    using RunningList = std::vector<Running, ActionPoolAllocator<Running>>;

    /// The parts of `action` that its next step goes through.
    static StepPath pathOf(const Action* action);
    /// The index of the live entry with this number, or npos.
    [[nodiscard]] size_t indexOf(uint64_t id) const;
    /// Marks the entry removed, takes it off its node's list, and stops the
    /// action when asked. The entry's index may be stale afterwards.
    void markRemoved(size_t index, bool callStop);
    /// Stops every action of `target` that `matches` picks (all, or by tag);
    /// `onlyFirst` stops after the first.
    template <typename Match>
    void removeFromTarget(const Node* target, Match matches, bool onlyFirst);
    /// Between steps: drops the references of removed entries, and compacts
    /// the array when enough of it is removed.
    void sweepIfIdle();
    void compact();

    static constexpr size_t npos = static_cast<size_t>(-1);

    std::vector<Entry> m_entries;
    using TargetMap = std::unordered_map<const Node*, RunningList>;
    TargetMap m_byTarget;
    // Entries of nodes that stopped everything, kept (with their list's room)
    // for the next nodes, so a node's first action in a steady frame does not
    // allocate.
    std::vector<TargetMap::node_type> m_spareTargets;
    // Actions of removed entries whose reference is still to be dropped.
    std::vector<Action*> m_dropped;
    uint64_t m_nextId = 1;
    uint64_t m_clears = 0;
    size_t m_liveCount = 0;
    size_t m_removedCount = 0;
    bool m_updating = false;
};

}  // namespace engine
