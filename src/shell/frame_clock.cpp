/*
 * Paces frames by sleeping until a deadline that moves on one period per tick, so late wake-ups do
 * not add up; lap timing is independent.
 */
#include "shell/frame_clock.hpp"

#include <thread>

namespace shell {

FrameClock::FrameClock(int frames_per_second)
    : _period(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
              (frames_per_second > 0 ? frames_per_second : 60)) {}

void FrameClock::tick() {
    const auto now = Clock::now();
    if (!_started) {
        _deadline = now;
        _started = true;
    }
    // At 50 frames per second, a tick 5 ms past the old deadline sleeps 15 ms.
    _deadline += _period;
    if (_deadline <= now) {
        // This frame overran its period: no wait, and the next period starts now.
        _deadline = now;
        return;
    }
    std::this_thread::sleep_until(_deadline);
}

double FrameClock::lap() {
    const auto now = Clock::now();
    const double seconds = _lapped ? std::chrono::duration<double>(now - _last_lap).count() : 0.0;
    _last_lap = now;
    _lapped = true;
    return seconds;
}

}  // namespace shell
