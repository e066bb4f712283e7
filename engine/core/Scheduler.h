// Timed callbacks keyed by target and key, per-frame update callbacks, and tasks
// posted from other threads.
//
// The game's input locks depend on the rule that a key has at most one pending
// call per target: scheduling a pending key again replaces it and restarts its
// wait with the new delay and interval. A callback may schedule itself again
// while it runs and that new schedule survives the end of the call.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

using ScheduleCallback = std::function<void(float seconds)>;

/// Identifies one scheduled callback of a target: a member-function pointer's
/// bytes, or a name given by the caller.
using ScheduleKey = std::string;

/// Builds the key of a member-function pointer, so that scheduling the same
/// method twice on one target addresses the same entry. The key starts with a
/// zero byte (no name a caller gives does) and holds the pointer's bytes; when
/// the pointer's adjustment fits in four bytes, as it does for any class of
/// this game, only those are kept, so the key fits in a string's own buffer
/// and building it allocates nothing.
template <typename Method>
ScheduleKey keyOfMethod(Method method) {
    unsigned char bytes[sizeof(method)];
    std::memcpy(bytes, &method, sizeof(method));
    size_t length = sizeof(method);
    constexpr size_t kShort = sizeof(void*) + 4;
    if (sizeof(method) > kShort &&
        std::all_of(bytes + kShort, bytes + sizeof(method), [](unsigned char b) { return b == 0; })) {
        length = kShort;
    }
    ScheduleKey key(1, '\0');
    key.append(reinterpret_cast<const char*>(bytes), length);
    return key;
}

class Scheduler {
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { clear(); }

    /// Repeat count meaning "until unscheduled".
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    /// Time comparisons allow this much slack so that timings given in seconds
    /// land on whole frames of 1/60 s despite float rounding.
    static constexpr double kTimeTolerance = 1e-4;

    /// Schedules `callback` for (target, key). It is called `repeat + 1` times:
    /// first after `delay` seconds, then every `interval` seconds (an interval of
    /// 0 means every frame). Without a delay the first call waits one interval
    /// ("every 0.1 s" first runs at 0.1 s); a delay and an interval of 0 mean the
    /// next frame, never now. Replaces a pending entry with the same target and
    /// key and restarts its wait. An entry made while a frame runs starts
    /// counting in the next frame.
    void schedule(void* target, const ScheduleKey& key, ScheduleCallback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0);
    /// Removes the entry; safe from inside its own callback. Unknown keys are ignored.
    void unschedule(void* target, const ScheduleKey& key);
    /// Removes every timed entry and the per-frame update of the target.
    void unscheduleAll(void* target);
    [[nodiscard]] bool isScheduled(void* target, const ScheduleKey& key) const;

    /// Calls `callback` every frame with the frame's seconds until unscheduled;
    /// lower priority values run first, equal ones in the order they were added.
    /// Replaces an earlier per-frame update of the same target.
    void scheduleUpdate(void* target, ScheduleCallback callback, int priority = 0);
    void unscheduleUpdate(void* target);

    /// A paused target's callbacks do not run and their time does not count.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    [[nodiscard]] bool isTargetPaused(void* target) const;

    /// Queues a task to run on the main thread at the start of the next frame.
    /// Safe to call from any thread.
    void performInMainThread(std::function<void()> task);
    /// Runs the tasks posted so far (the director calls it first in each frame).
    void runPostedTasks();

    /// Runs per-frame updates, then due timed callbacks.
    void update(float seconds);
    /// The director brackets each frame with these: whatever is scheduled
    /// between them (by an action's callback, say) waits for the next frame,
    /// so that it counts whole frames like an action started at the same time.
    void beginFrame() { m_frameOpen = true; }
    void endFrame();

    /// Drops every entry, update and posted task.
    void clear();

    [[nodiscard]] size_t timerCount() const;

private:
    struct Timer {
        void* target = nullptr;
        ScheduleKey key;
        ScheduleCallback callback;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned timesCalled = 0;
        uint64_t generation = 0;
        bool removed = false;
        bool fresh = false;
    };
    struct Update {
        void* target = nullptr;
        ScheduleCallback callback;
        int priority = 0;
        uint64_t order = 0;
        bool removed = false;
        bool fresh = false;
    };

    // A pending timer's target and key; the key's characters are the timer's own.
    struct TimerName {
        void* target = nullptr;
        std::string_view key;
        bool operator==(const TimerName& other) const { return target == other.target && key == other.key; }
    };
    struct TimerNameHash {
        size_t operator()(const TimerName& name) const {
            return std::hash<std::string_view>()(name.key) ^ (std::hash<void*>()(name.target) * 0x9e3779b97f4a7c15ULL);
        }
    };

    [[nodiscard]] Timer* findTimer(void* target, const ScheduleKey& key) const;
    /// Marks the timer removed and forgets its name, so the key is free again.
    void removeTimer(Timer* timer);
    void compact();
    void insertUpdate(Update update);
    [[nodiscard]] bool inFrame() const { return m_updating || m_frameOpen; }
    void clearFresh();

    using TimerMap = std::unordered_map<TimerName, Timer*, TimerNameHash>;
    /// A timer to fill in: a spare one, or a new one.
    Timer* takeTimer();
    void addName(Timer* timer);

    // Timed entries in the order they were first scheduled; the pending ones
    // are also found by name.
    std::vector<Timer*> m_timers;
    TimerMap m_timersByName;
    // Timers and name entries of ended timers, kept to serve the next ones, so
    // that scheduling again in a steady frame allocates nothing.
    std::vector<Timer*> m_spareTimers;
    std::vector<TimerMap::node_type> m_spareNames;
    std::vector<Update> m_updates;
    // Per-frame updates added while the list runs; they join it afterwards, so
    // that inserting by priority never shifts the entries being walked.
    std::vector<Update> m_addedUpdates;
    std::unordered_set<void*> m_pausedTargets;
    uint64_t m_nextGeneration = 1;
    uint64_t m_nextOrder = 1;
    bool m_updating = false;
    bool m_frameOpen = false;

    std::mutex m_taskMutex;
    std::vector<std::function<void()>> m_tasks;
};

}  // namespace engine
