/*
 * Asks the xwininfo tool where a window stands on the screen and reads the two coordinates from
 * its output. The child process runs under a time limit and an output limit, and its result is
 * checked stage by stage before the text is searched. Failures of the run, of the encoding or of
 * the number range print one line; every failure gives no position.
 */
#include "settings/window_probe.hpp"

#include <charconv>
#include <iostream>
#include <regex>
#include <string>
#include <string_view>

#include "sys/child_process.hpp"
#include "sys/text_case.hpp"

namespace {

// xwininfo prints about 1.5 KB; anything past this is not read.
constexpr std::size_t MAX_PROBE_OUTPUT = 64 * 1024;

void report(const std::string& error) {
    std::cout << "Erreur lors de la récupération de la position de la fenêtre : " << error << std::endl;
}

// The number captured by `pattern` in `text`, if the pattern matches and the number fits an int.
// Sets `out_of_range` when it matches with a number too large.
std::optional<int> find_coordinate(const std::string& text, const std::regex& pattern, bool& out_of_range) {
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) return std::nullopt;
    const std::string digits = match[1].str();
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The pattern lets through only an optional minus and digits, so a failure here means the
    // number does not fit: 99999999999 ends up here.
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        out_of_range = true;
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<WindowPos> probe_window_pos(unsigned long window_id) {
    const std::string id = std::to_string(window_id);
    sys::ChildRunOptions options;
    options.timeout = std::chrono::milliseconds(WINDOW_PROBE_TIMEOUT_MS);
    options.max_output = MAX_PROBE_OUTPUT;
    sys::ChildResult run = sys::run_child_process({"xwininfo", "-id", id}, options);

    // The order matters: each test rules out a case in which the later fields would say nothing
    // useful, and an exit status has meaning only for a process that ended by itself.
    if (!run.started) {
        report("xwininfo : " + run.error);
        return std::nullopt;
    }
    if (run.timed_out) {
        report("xwininfo -id " + id + " n'a pas fini en " + std::to_string(WINDOW_PROBE_TIMEOUT_MS / 1000) +
               " s");
        return std::nullopt;
    }
    if (!run.exited) {
        report("xwininfo -id " + id + " arrêté par le signal " + std::to_string(run.term_signal));
        return std::nullopt;
    }
    if (run.exit_status != 0) {
        report("xwininfo -id " + id + " a fini avec le code " + std::to_string(run.exit_status));
        return std::nullopt;
    }
    if (!is_valid_utf8(run.output)) {
        report("la sortie de xwininfo n'est pas du texte UTF-8 valide");
        return std::nullopt;
    }

    // Static, so each pattern is compiled once, at the first probe that gets this far. A line
    // "Absolute upper-left X:  -12" yields -12.
    static const std::regex X_PATTERN(R"(Absolute upper-left X:\s+(-?\d+))");
    static const std::regex Y_PATTERN(R"(Absolute upper-left Y:\s+(-?\d+))");
    bool out_of_range = false;
    auto x = find_coordinate(run.output, X_PATTERN, out_of_range);
    auto y = find_coordinate(run.output, Y_PATTERN, out_of_range);
    // Tested before the missing values, because a number too large also comes back as none and
    // would otherwise go unreported.
    if (out_of_range) {
        report("position hors limites dans la sortie de xwininfo");
        return std::nullopt;
    }
    if (!x || !y) return std::nullopt;
    return WindowPos{*x, *y};
}
