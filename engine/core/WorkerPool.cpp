/*
 * Jobs pass through one deque under one mutex: post fills it, and both the worker loop and runOne
 * take from its front. A job is moved out under the lock but run after the lock is released, so it
 * may itself post or call runOne. The destructor raises the stop flag, wakes the workers and joins
 * them.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace engine {

WorkerPool::WorkerPool(unsigned threads) : m_threadCount(std::max(1u, threads)) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void WorkerPool::post(std::function<void()> job, bool first) {
    {
        std::lock_guard lock(m_mutex);
        if (first) {
            m_jobs.push_front(std::move(job));
        } else {
            m_jobs.push_back(std::move(job));
        }
        if (m_threads.empty()) {
            m_threads.reserve(m_threadCount);
            for (unsigned i = 0; i < m_threadCount; ++i) {
                // A new worker blocks on the mutex until post lets go of it, and then finds the
                // job already queued.
                m_threads.emplace_back([this] { work(); });
            }
        }
    }
    m_wake.notify_one();
}

bool WorkerPool::runOne() {
    std::function<void()> job;
    {
        std::lock_guard lock(m_mutex);
        if (m_jobs.empty()) {
            return false;
        }
        job = std::move(m_jobs.front());
        m_jobs.pop_front();
    }
    job();
    return true;
}

unsigned WorkerPool::threadsForMachine(unsigned most) {
    const unsigned cores = std::thread::hardware_concurrency();
    // With 8 cores and `most` 4 this gives 4. An unknown core count is reported as 0 and gives 1.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, std::max(1u, most));
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            // Queued jobs still run when the pool is stopping: someone may be waiting for them.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty()) {
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}

}  // namespace engine
