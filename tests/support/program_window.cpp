/*
 * Runs the real program against a private X display: a test starts it, sends it mouse input
 * through xdotool, and polls either its window or its settings file until an expected state
 * appears. The window id found at the start is what later clicks and screenshots refer to, so
 * starting comes first. Folders linked for the program have to be in place before it looks for
 * them.
 */
#include "support/program_window.hpp"

#include <cstdlib>
#include <thread>

#include "support/seed.hpp"
#include "sys/child_process.hpp"

using namespace std::chrono;

void ProgramWindow::SetUp() {
    ASSERT_TRUE(x.ok()) << "Xvfb could not be started";
}

void ProgramWindow::start(const std::optional<std::string>& settings, const std::filesystem::path& from) {
    if (settings) write_file_bytes(data_dir / "settings.json", *settings);
    std::vector<std::string> argv = {"env"};
    // env(1) takes its options, then the variables, then a command, so all of these go before the
    // program's path.
    argv.insert(argv.end(), program_env.begin(), program_env.end());
    argv.emplace_back(TAVLINOR_BINARY_DIR "/tavlinor");
    // The program's draws by chance come from the test's seed (in the environment it inherits, as
    // `program_env` may begin with options of env(1)).
    setenv("TAVLINOR_SEED", std::to_string(test_seed()).c_str(), 1);
    app = std::make_unique<BackgroundProcess>(argv, from.empty() ? cwd.path() : from);
    ASSERT_TRUE(app->started());
    auto id = find_window(PROGRAM_CAPTION, seconds(30));
    // A fatal assertion leaves only this function: the test body goes on, with `window` still 0.
    ASSERT_TRUE(id.has_value()) << "no window titled " << PROGRAM_CAPTION << "\n"
                                << describe_display_and_process(app->pid());
    window = *id;
}

void ProgramWindow::link_resources() {
    // Creating a link that already exists throws, so this can run once per temporary folder.
    for (const char* folder : {"data", "assets"})
        std::filesystem::create_directory_symlink(std::filesystem::path(TAVLINOR_SOURCE_DIR) / folder,
                                                  cwd.path() / folder);
}

void ProgramWindow::xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    sys::ChildResult r = sys::run_child_process(argv);
    ASSERT_TRUE(r.succeeded()) << r.output;
}

void ProgramWindow::click(int x, int y, int button) {
    xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click",
             std::to_string(button)});
}

bool ProgramWindow::wait_for(const std::function<bool(SDL_Surface*)>& shown, milliseconds timeout) {
    return wait_for_screen(window, shown, timeout);
}

bool ProgramWindow::wait_for_settings(const std::function<bool(const SettingsManager&)>& holds,
                                      milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    // The condition is tested before the deadline, so it gets one try even with a timeout of zero.
    do {
        if (holds(stored())) return true;
        std::this_thread::sleep_for(milliseconds(50));
    } while (steady_clock::now() < deadline);
    return false;
}
