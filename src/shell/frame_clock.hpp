// Caps the frame loop at a number of frames per second by sleeping, never by spinning.
#pragma once

#include <chrono>

namespace shell {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameClock(int frames_per_second = 60);

    // Sleeps until one frame period after the previous deadline. A frame that overran its period
    // does not wait and starts a fresh period, so lost time is never made up with a burst of frames.
    void tick();

    Clock::duration period() const { return _period; }

private:
    Clock::duration _period;
    Clock::time_point _deadline{};
    bool _started = false;
};

}  // namespace shell
