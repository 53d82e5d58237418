#include "sys/job_queue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace {

using sys::JobQueue;
using sys::Pending;

TEST(JobQueue, RunsJobsInOrderAndGivesEachResultOnce) {
    std::atomic<int> wakes{0};
    JobQueue queue([&] { ++wakes; });
    std::vector<int> order;  // written by the queue's thread only, read after drain()
    std::vector<std::shared_ptr<Pending<std::string>>> results;
    for (int i = 0; i < 5; ++i)
        results.push_back(queue.run<std::string>([i, &order] {
            order.push_back(i);
            return "job " + std::to_string(i);
        }));
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(wakes.load(), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(results[i]->ready());
        EXPECT_EQ(results[i]->take(), "job " + std::to_string(i));
        EXPECT_FALSE(results[i]->take().has_value()) << "a result is given once";
    }
}

// A caller that went away (a screen closed) drops its Pending: the job that has not started yet is
// skipped, and one that throws leaves the thread alive for the next.
TEST(JobQueue, SkipsTheJobsNobodyWaitsForAndSurvivesOneThatThrows) {
    JobQueue queue;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    auto first = queue.run<int>([gate] {
        gate.wait();
        return 1;
    });
    std::atomic<bool> dropped_ran{false};
    auto dropped = queue.run<int>([&] {
        dropped_ran = true;
        return 2;
    });
    auto throwing = queue.run<int>([]() -> int { throw std::runtime_error("unreadable"); });
    auto last = queue.run<int>([] { return 4; });
    dropped.reset();
    release.set_value();
    queue.drain();
    EXPECT_EQ(first->take(), 1);
    EXPECT_FALSE(dropped_ran.load());
    EXPECT_FALSE(throwing->ready());
    EXPECT_EQ(last->take(), 4);
}

// Stopping waits for the job that runs, drops the others, and never wakes the window afterwards.
TEST(JobQueue, StopWaitsForTheRunningJobAndDropsTheRest) {
    std::atomic<int> wakes{0};
    std::atomic<bool> stopped{false};
    std::atomic<bool> woken_after_stop{false};
    JobQueue queue([&] {
        if (stopped) woken_after_stop = true;
        ++wakes;
    });
    std::promise<void> started, release;
    std::shared_future<void> gate = release.get_future().share();
    auto running = queue.run<int>([&started, gate] {
        started.set_value();
        gate.wait();
        return 7;
    });
    std::atomic<bool> later_ran{false};
    // The queued job holds a copy of `token`: the copy goes when the stop drops the job.
    auto token = std::make_shared<int>(0);
    auto later = queue.run<int>([&later_ran, token] {
        later_ran = true;
        return *token;
    });
    started.get_future().wait();
    std::thread stopper([&] { queue.stop(); });
    while (token.use_count() > 1) std::this_thread::yield();
    release.set_value();
    stopper.join();
    stopped = true;
    EXPECT_EQ(running->take(), 7);
    EXPECT_FALSE(later_ran.load());
    EXPECT_EQ(wakes.load(), 1);
    EXPECT_FALSE(woken_after_stop.load());
    auto after = queue.run<int>([] { return 9; });
    queue.stop();
    EXPECT_FALSE(after->ready()) << "nothing runs after a stop";
}

}  // namespace
