// A few threads that run small jobs off the main thread, such as decoding a
// scene's pictures while the scene is built. The pool starts its threads on
// the first job, so a run that posts none (headless, no renderer) has none.
//
// Jobs must not touch the scene tree, the director or anything else the main
// thread uses without a lock: they work on data of their own and hand their
// result back through it. Whoever waits for a job can run queued jobs itself
// (runOne), so waiting costs no thread. When the pool goes, its threads finish
// every job still queued before they end.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    /// A pool of `threads` workers (at least 1).
    explicit WorkerPool(unsigned threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    /// Queues `job` to run on a worker, after the jobs queued before it, or
    /// before every queued job when `first` (a job somebody waits for now).
    void post(std::function<void()> job, bool first = false);
    /// Runs the oldest queued job on the calling thread; false when none is queued.
    bool runOne();
    /// The number of workers a pool for this machine gets: one less than its
    /// cores, 1 to `most`.
    [[nodiscard]] static unsigned threadsForMachine(unsigned most);

private:
    void work();

    unsigned m_threadCount = 1;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace engine
