/*
 * Prints, keeps and counts each report under one mutex, so the console shows reports in the order
 * they are stored.
 */
#include "sys/diagnostics.hpp"

#include <iostream>

namespace sys {

Diagnostics::Diagnostics(Print print) : _print(std::move(print)) {
    if (!_print) _print = [](const std::string& line) { std::cout << line << std::endl; };
}

void Diagnostics::report(std::string line, const std::string& console) {
    std::lock_guard lock(_mutex);
    // Runs with the mutex held, and the mutex is not recursive: the print function must not call
    // back into this object.
    _print(console.empty() ? line : console);
    // With 50 lines kept, the next report drops the oldest, so the size stays 50 while the count
    // goes on to 51.
    if (_lines.size() == KEPT) _lines.erase(_lines.begin());
    _lines.push_back(std::move(line));
    ++_count;
    // Under the lock: once on_report({}) has returned, the old wake-up is never called again.
    if (_wake) _wake();
}

void Diagnostics::on_report(std::function<void()> wake) {
    std::lock_guard lock(_mutex);
    _wake = std::move(wake);
}

std::vector<std::string> Diagnostics::lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::optional<std::string> Diagnostics::latest() const {
    std::lock_guard lock(_mutex);
    if (_lines.empty()) return std::nullopt;
    return _lines.back();
}

std::uint64_t Diagnostics::count() const {
    std::lock_guard lock(_mutex);
    return _count;
}

}  // namespace sys
