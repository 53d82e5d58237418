// Caps the frame loop at a number of frames per second by sleeping, never by spinning, and tells
// the time that passes between frames.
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

    // Seconds since the previous call (0 at the first), for what moves with time.
    double lap();

  private:
    Clock::time_point _last_lap{};
    bool _lapped = false;
    Clock::duration _period;
    Clock::time_point _deadline{};
    bool _started = false;
};

}  // namespace shell
