// The frame clock keeps at most 60 frames per second by sleeping, not by spinning.
#include "shell/frame_clock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

using namespace std::chrono;

TEST(FrameClock, AtMostSixtyFramesPerSecondWithoutBusyWaiting) {
    shell::FrameClock clock(60);
    const auto wall0 = steady_clock::now();
    const std::clock_t cpu0 = std::clock();
    for (int i = 0; i < 12; ++i) clock.tick();
    const double wall = duration<double>(steady_clock::now() - wall0).count();
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    EXPECT_GE(wall, 12 / 60.0 - 0.002);
    EXPECT_LT(cpu, wall / 4);
}

TEST(FrameClock, AnOverrunFrameIsNotMadeUpWithShortFrames) {
    shell::FrameClock clock(60);
    clock.tick();
    std::this_thread::sleep_for(milliseconds(100));  // a frame held by a slow engine call
    clock.tick();
    // The frames that follow keep their full period instead of catching up.
    const auto t0 = steady_clock::now();
    for (int i = 0; i < 3; ++i) clock.tick();
    EXPECT_GE(duration<double>(steady_clock::now() - t0).count(), 3 / 60.0 - 0.002);
}
