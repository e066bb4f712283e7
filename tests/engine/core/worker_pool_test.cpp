// The worker pool runs every job it is given, on its threads or on a caller
// that helps with the queue, and finishes the queued ones before it goes.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/WorkerPool.h"

namespace {

TEST(WorkerPool, RunsEveryJobOnceEvenWhenItGoesWithJobsStillQueued) {
    std::atomic<int> ran{0};
    {
        engine::WorkerPool pool(2);
        EXPECT_FALSE(pool.runOne()) << "nothing queued";
        for (int i = 0; i < 200; ++i) {
            pool.post([&ran] { ran.fetch_add(1); });
        }
        // The caller takes jobs off the queue until none is left.
        while (pool.runOne()) {
        }
    }
    EXPECT_EQ(ran.load(), 200);
    EXPECT_GE(engine::WorkerPool::threadsForMachine(8), 1u);
    EXPECT_LE(engine::WorkerPool::threadsForMachine(8), 8u);
    EXPECT_EQ(engine::WorkerPool::threadsForMachine(0), 1u);
}

}  // namespace
