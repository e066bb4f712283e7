/*
 * Calls game callbacks as time passes: each update() runs the per-frame callbacks by priority,
 * then the timed ones whose wait is over. Timed entries sit in m_timers in scheduling order and
 * are found by target and key through m_timersByName. While update() runs, removal only marks an
 * entry and new per-frame entries wait in m_addedUpdates; compact() drops the marked ones
 * afterwards. Entries marked fresh are skipped until clearFresh(). Posted tasks are separate: they
 * run in runPostedTasks(), and their list is the only state guarded by a mutex.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A huge frame must not call an every-interval callback without bound.
constexpr int kMaxCallsPerFrame = 1000;
// Ended timers kept for reuse, at most.
constexpr size_t kMostSpareTimers = 256;

// The 0 has a meaning of its own for the caller: as an interval it means once per frame, as a
// delay it means the first call waits one interval.
double sanitizeSeconds(float value, const char* what) {
    if (!std::isfinite(value) || value < 0) {
        log("Scheduler: %s %f is not a time; using 0", what, static_cast<double>(value));
        return 0;
    }
    return value;
}
}  // namespace

// Both spare lists are capped at this size, so returning an entry to them later does not allocate.
Scheduler::Scheduler() {
    m_spareTimers.reserve(kMostSpareTimers);
    m_spareNames.reserve(kMostSpareTimers);
}

Scheduler::Timer* Scheduler::findTimer(void* target, const ScheduleKey& key) const {
    auto it = m_timersByName.find({target, key});
    return it == m_timersByName.end() ? nullptr : it->second;
}

// The name goes at once, so the key can be scheduled anew, but the timer stays in m_timers because
// a loop may be standing on it. The removed check matters: a second pass over an old timer would
// otherwise extract the name of a newer one with the same target and key.
void Scheduler::removeTimer(Timer* timer) {
    if (!timer->removed) {
        timer->removed = true;
        auto name = m_timersByName.extract({timer->target, timer->key});
        if (!name.empty() && m_spareNames.size() < kMostSpareTimers) {
            m_spareNames.push_back(std::move(name));
        }
    }
}

// A reused timer still carries its old fields; schedule() resets it before filling it in.
Scheduler::Timer* Scheduler::takeTimer() {
    if (m_spareTimers.empty()) {
        return new Timer();
    }
    Timer* timer = m_spareTimers.back();
    m_spareTimers.pop_back();
    return timer;
}

void Scheduler::addName(Timer* timer) {
    const TimerName name{timer->target, timer->key};
    if (m_spareNames.empty()) {
        m_timersByName.emplace(name, timer);
        return;
    }
    TimerMap::node_type entry = std::move(m_spareNames.back());
    m_spareNames.pop_back();
    // The key may be changed because the node is outside the map. The insert finds no duplicate,
    // as schedule() comes here only after findTimer() found nothing.
    entry.key() = name;
    entry.mapped() = timer;
    m_timersByName.insert(std::move(entry));
}

// Scheduling a key that exists replaces its settings and restarts its count but keeps its place in
// the calling order. `repeat` counts the calls after the first: 0 gives one call, 2 gives three.
void Scheduler::schedule(void* target, const ScheduleKey& key, ScheduleCallback callback, float interval,
                         unsigned repeat, float delay) {
    if (target == nullptr || !callback) {
        log("Scheduler: schedule without a target or a callback is ignored");
        return;
    }
    Timer* timer = findTimer(target, key);
    if (timer == nullptr) {
        timer = takeTimer();
        *timer = Timer();
        timer->target = target;
        timer->key = key;
        m_timers.push_back(timer);
        addName(timer);
    }
    timer->callback = std::move(callback);
    timer->interval = sanitizeSeconds(interval, "interval");
    timer->delay = sanitizeSeconds(delay, "delay");
    timer->repeat = repeat;
    timer->elapsed = 0;
    timer->timesCalled = 0;
    // A new number lets update() notice that a callback rescheduled its own timer.
    timer->generation = m_nextGeneration++;
    // An entry made while a frame runs starts counting in the next frame.
    timer->fresh = inFrame();
}

void Scheduler::unschedule(void* target, const ScheduleKey& key) {
    if (Timer* timer = findTimer(target, key)) {
        removeTimer(timer);
        if (!m_updating) {
            compact();
        }
    }
}

void Scheduler::unscheduleAll(void* target) {
    // Marking leaves the vector unchanged, so the loop can go on; compact() must wait until it
    // ends.
    for (Timer* timer : m_timers) {
        if (timer->target == target) {
            removeTimer(timer);
        }
    }
    unscheduleUpdate(target);
    if (!m_updating) {
        compact();
    }
}

bool Scheduler::isScheduled(void* target, const ScheduleKey& key) const { return findTimer(target, key) != nullptr; }

void Scheduler::scheduleUpdate(void* target, ScheduleCallback callback, int priority) {
    if (target == nullptr || !callback) {
        log("Scheduler: scheduleUpdate without a target or a callback is ignored");
        return;
    }
    // A target has at most one per-frame callback, so a new one replaces the old.
    unscheduleUpdate(target);
    Update update;
    update.target = target;
    update.callback = std::move(callback);
    update.priority = priority;
    update.order = m_nextOrder++;
    update.fresh = inFrame();
    // Inserting by priority now could shift entries under the index loop in update().
    if (m_updating) {
        m_addedUpdates.push_back(std::move(update));
        return;
    }
    insertUpdate(std::move(update));
}

void Scheduler::insertUpdate(Update update) {
    // Keep the list ordered by priority, then by arrival.
    auto it = std::upper_bound(m_updates.begin(), m_updates.end(), update, [](const Update& a, const Update& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    m_updates.insert(it, std::move(update));
}

void Scheduler::unscheduleUpdate(void* target) {
    // Both lists are searched, so an entry added and removed within the same update() is never
    // merged.
    for (std::vector<Update>* list : {&m_updates, &m_addedUpdates}) {
        for (Update& update : *list) {
            if (update.target == target) {
                update.removed = true;
            }
        }
    }
    if (!m_updating) {
        compact();
    }
}

// A paused target's timers keep their elapsed time and gain none. The mark is independent of any
// entry and lasts until resumeTarget() or clear().
void Scheduler::pauseTarget(void* target) { m_pausedTargets.insert(target); }
void Scheduler::resumeTarget(void* target) { m_pausedTargets.erase(target); }
bool Scheduler::isTargetPaused(void* target) const { return m_pausedTargets.count(target) != 0; }

void Scheduler::performInMainThread(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(m_taskMutex);
    m_tasks.push_back(std::move(task));
}

void Scheduler::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        // The tasks run after the lock is released, so a task can post another without
        // deadlocking; that one waits for the next call.
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks) {
        if (task) {
            task();
        }
    }
}

void Scheduler::update(float seconds) {
    // NaN, infinite and negative times count as 0; per-frame callbacks still run then.
    const double dt = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    m_updating = true;

    // Per-frame updates. The list can grow while callbacks run; entries added
    // now are fresh and wait for the next frame.
    for (size_t i = 0; i < m_updates.size(); ++i) {
        if (m_updates[i].removed || m_updates[i].fresh || isTargetPaused(m_updates[i].target)) {
            continue;
        }
        // Copy the callback: the vector may reallocate while it runs.
        ScheduleCallback callback = m_updates[i].callback;
        callback(static_cast<float>(dt));
    }

    // Timed callbacks, in the order they were first scheduled. Timers are
    // heap-allocated, so pointers stay valid while the vector grows.
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* timer = m_timers[i];
        if (timer->removed || timer->fresh || isTargetPaused(timer->target)) {
            continue;
        }
        timer->elapsed += dt;
        // A long frame is caught up with several calls: interval 0.1 and a frame of 0.35 give
        // three calls and leave 0.05. Time beyond the call limit stays in `elapsed` for later
        // frames.
        for (int calls = 0; calls < kMaxCallsPerFrame; ++calls) {
            // Without a delay the first call waits one interval.
            const double firstWait = timer->delay > 0 ? timer->delay : timer->interval;
            const double wait = timer->timesCalled == 0 ? firstWait : timer->interval;
            // `removed` is tested on every round because the previous call may have unscheduled
            // the timer.
            if (timer->removed || timer->elapsed < wait - kTimeTolerance) {
                break;
            }
            // The tolerance can let a call through slightly early, so the remainder is held at 0
            // or above.
            timer->elapsed = std::max(0.0, timer->elapsed - wait);
            ++timer->timesCalled;
            const uint64_t generation = timer->generation;
            const bool last = timer->repeat != kRepeatForever && timer->timesCalled > timer->repeat;
            // Taken out while it runs (no copy), and put back unless the call
            // scheduled the same key again: that new entry wins.
            ScheduleCallback callback = std::move(timer->callback);
            // The callback is told the wait it was scheduled for, not the frame's length, unless
            // that wait is 0.
            callback(static_cast<float>(wait > 0 ? wait : dt));
            if (timer->generation != generation) {
                break;
            }
            timer->callback = std::move(callback);
            if (last) {
                removeTimer(timer);
                break;
            }
            // An interval of 0 means once per frame, not a loop.
            if (timer->interval <= 0) {
                break;
            }
        }
    }

    m_updating = false;
    std::vector<Update> added;
    added.swap(m_addedUpdates);
    // Merged only now that the loops are over; insertUpdate() puts each in its priority's place.
    for (Update& update : added) {
        if (!update.removed) {
            insertUpdate(std::move(update));
        }
    }
    // Without the director's frame brackets, a call of update is the frame.
    if (!m_frameOpen) {
        clearFresh();
    }
    compact();
}

void Scheduler::endFrame() {
    m_frameOpen = false;
    clearFresh();
}

void Scheduler::clearFresh() {
    for (Update& update : m_updates) {
        update.fresh = false;
    }
    for (Timer* timer : m_timers) {
        timer->fresh = false;
    }
}

// Must not run while update() walks the lists. The order of the remaining entries is kept, and
// with it the calling order.
void Scheduler::compact() {
    auto end = std::remove_if(m_timers.begin(), m_timers.end(), [this](Timer* timer) {
        if (!timer->removed) {
            return false;
        }
        // What the callback holds goes now; the timer's room stays for the next.
        timer->callback = nullptr;
        if (m_spareTimers.size() < kMostSpareTimers) {
            m_spareTimers.push_back(timer);
        } else {
            delete timer;
        }
        return true;
    });
    m_timers.erase(end, m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const Update& u) { return u.removed; }),
                    m_updates.end());
}

// A timer is in m_timers or in m_spareTimers, not both, since compact() moves it across; so each
// is deleted once.
void Scheduler::clear() {
    for (Timer* timer : m_timers) {
        delete timer;
    }
    for (Timer* timer : m_spareTimers) {
        delete timer;
    }
    m_timers.clear();
    m_spareTimers.clear();
    m_timersByName.clear();
    m_spareNames.clear();
    m_updates.clear();
    m_addedUpdates.clear();
    m_pausedTargets.clear();
    std::lock_guard<std::mutex> lock(m_taskMutex);
    m_tasks.clear();
}

// Counts names, so timers marked removed but not yet compacted are left out, as are per-frame
// updates.
size_t Scheduler::timerCount() const { return m_timersByName.size(); }

}  // namespace engine
