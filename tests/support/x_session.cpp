/*
 * Gives tests a private X server and the means to start, watch and close programs on it. The
 * session starts Xvfb, learns its display number through a pipe and puts it in DISPLAY, which the
 * programs started later and every Xlib connection made here rely on, so a session must exist
 * first. The window functions each open a short-lived connection and work on a window id. The
 * waiting functions poll until a deadline, and stillness is judged from pictures together with
 * process states under /proc.
 */
#include "support/x_session.hpp"

#include <SDL2/SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <thread>

#include "support/pixels.hpp"
#include "support/temp_cwd.hpp"
#include "sys/child_process.hpp"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// Starts `argv` in a process group of its own and gives the child's pid, or -1 when fork fails.
// The child reports trouble only through its exit status: 126 when it cannot enter `cwd`, 127 when
// the program cannot be run. It leaves with _exit so that the parent's exit handlers and buffered
// output are not run a second time.
pid_t spawn(const std::vector<std::string>& argv, const fs::path& cwd) {
    std::vector<char*> args;
    // The pointers refer to the strings of `argv`, which stay alive until exec.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// The state letter of a thread ('S' asleep, 'R' running or ready to run) and the kernel function it
// sleeps in, from its folder under /proc (a process's own folder speaks for its main thread).
std::pair<char, std::string> thread_state(const fs::path& dir) {
    const std::string stat = read_file_bytes(dir / "stat");
    // The name in parentheses may itself hold spaces or brackets, so the last ")" is the one to
    // trust. In "12 (a b) S 1" the state is two characters after it: "S". Text too short for that,
    // as from a process that is gone, gives "?".
    const auto close = stat.rfind(')');
    const char state = close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
    return {state, read_file_bytes(dir / "wchan")};
}

}  // namespace

XSession::XSession() {
    if (const char* d = std::getenv("DISPLAY")) _previous_display = d;
    int fds[2];
    // Close-on-exec keeps these descriptors out of programs started by exec; Xvfb gets only the
    // one prepared below.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    _xvfb = fork();
    if (_xvfb == 0) {
        setpgid(0, 0);
        // Descriptor 3 for Xvfb, open across exec (dup2 clears close-on-exec on its copy).
        if (fds[1] == 3) {
            // dup2 of a descriptor onto itself does nothing and would leave close-on-exec set, so
            // the flag is cleared by hand.
            fcntl(3, F_SETFD, 0);
        } else {
            dup2(fds[1], 3);
        }
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        // No reset when the last client leaves: a program started just then would find no server.
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-noreset", "-screen", "0", "1280x1024x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's copy of the write end closed, an Xvfb that dies early shows up as end of
    // file at once, not after the full 15 seconds.
    close(fds[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    const auto deadline = steady_clock::now() + seconds(15);
    // The number may arrive in pieces, so only the newline marks it as complete. A failed fork
    // skips the loop.
    while (_xvfb > 0 && number.find('\n') == std::string::npos && steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Nothing to read within 100 ms, or an interrupted poll, leads back to the deadline check.
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, std::size_t(n));
    }
    close(fds[0]);
    if (number.empty() || number.find('\n') == std::string::npos) return;
    // "99" and a newline become ":99".
    display = ":" + number.substr(0, number.find('\n'));
    setenv("DISPLAY", display.c_str(), 1);
}

void XSession::kill_server() {
    if (_xvfb <= 0) return;
    kill(_xvfb, SIGTERM);
    int status = 0;
    waitpid(_xvfb, &status, 0);
    // Forgetting the pid keeps the destructor, or a second call, from signalling a number the
    // system may have given to another process. DISPLAY stays as it is until the destructor
    // restores it.
    _xvfb = -1;
}

XSession::~XSession() {
    if (_xvfb > 0) {
        kill(_xvfb, SIGTERM);
        int status = 0;
        waitpid(_xvfb, &status, 0);
    }
    if (_previous_display) {
        setenv("DISPLAY", _previous_display->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv, const fs::path& cwd)
    : _pid(spawn(argv, cwd)) {}

BackgroundProcess::~BackgroundProcess() {
    // A process already reaped by wait_exit is left alone, since its pid may be in use again.
    if (_pid <= 0 || _status) return;
    // The negative pid addresses the whole group that spawn set up, so helpers started by the
    // program end with it.
    kill(-_pid, SIGKILL);
    int status = 0;
    waitpid(_pid, &status, 0);
}

std::optional<int> BackgroundProcess::wait_exit(milliseconds timeout) {
    // A child can be reaped only once, so a stored status is the answer to every later call.
    if (_status || _pid <= 0) return _status;
    const auto deadline = steady_clock::now() + timeout;
    do {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            // Exit codes stay as they are and signals become negative: exit(3) gives 3, death by
            // SIGKILL gives -9.
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            return _status;
        }
        std::this_thread::sleep_for(milliseconds(20));
    } while (steady_clock::now() < deadline);
    return std::nullopt;
}

std::optional<unsigned long> find_window(const std::string& title, milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    do {
        // xdotool treats the name as a regular expression. The anchors refuse longer titles, but
        // special characters in `title` act as a pattern.
        sys::ChildResult r =
            sys::run_child_process({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
        // The output has one id per line; stoul stops at the first line break, so the first match
        // is taken.
        if (r.succeeded() && !r.output.empty()) return std::stoul(r.output);
        std::this_thread::sleep_for(milliseconds(100));
    } while (steady_clock::now() < deadline);
    return std::nullopt;
}

// Builds the text shown when an expected window never came: the top-level windows, whether the
// process has ended, and what each of its threads waits for. It must run while the process is
// still a child of this one, as waitid reports on nothing else.
std::string describe_display_and_process(pid_t pid) {
    std::string text =
        "windows on " + std::string(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?") + ":\n";
    if (Display* display = XOpenDisplay(nullptr)) {
        // A window may vanish between the query and the calls about it, and Xlib's default error
        // handler would end the test program.
        XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) {
                char* name = nullptr;
                XWindowAttributes a{};
                XFetchName(display, children[i], &name);
                XGetWindowAttributes(display, children[i], &a);
                text += "  " + std::to_string(children[i]) + " \"" + (name ? name : "") + "\" " +
                        (a.map_state == IsViewable ? "mapped" : "not mapped") + "\n";
                if (name) XFree(name);
            }
            if (children) XFree(children);
        }
        // Errors arrive asynchronously, so the outstanding ones are collected before the old
        // handler returns.
        XSync(display, False);
        XSetErrorHandler(previous);
        XCloseDisplay(display);
    } else {
        text += "  (the display does not answer)\n";
    }
    // Looked at, not reaped: the process stays for its owner to wait for.
    siginfo_t ended{};
    // With WNOHANG the call also succeeds when the child is still running; si_pid then stays 0,
    // which is why it is compared.
    if (waitid(P_PID, id_t(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == pid)
        text += "the program has ended: " + std::string(ended.si_code == CLD_EXITED ? "status " : "signal ") +
                std::to_string(ended.si_status) + "\n";
    text += "threads of process " + std::to_string(pid) + " (state, waiting in):\n";
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    // If the process has no folder under /proc any more, the error code turns this into an empty
    // list.
    for (const auto& task : fs::directory_iterator(tasks, error)) {
        const auto [state, wchan] = thread_state(task.path());
        text += "  " + task.path().filename().string() + " " + state + " " + wchan + "\n";
    }
    return text;
}

// Copies the window's content into a 32-bit surface. The result is empty when the display does not
// open or the window's attributes or image cannot be had, so callers test it before use.
gfx::SurfacePtr screenshot(unsigned long window) {
    // Read straight from the X server: a picture costs milliseconds, not a program start.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    // A window not on screen (yet, or any more) is an X error, which would otherwise end the test.
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    gfx::SurfacePtr image;
    XWindowAttributes attributes{};
    XImage* shot = nullptr;
    if (XGetWindowAttributes(display, window, &attributes))
        shot = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                         AllPlanes, ZPixmap);
    if (shot) {
        image.reset(SDL_CreateRGBSurfaceWithFormat(0, shot->width, shot->height, 32, SDL_PIXELFORMAT_RGB888));
        // Shifts mask and pixel down together until the mask starts at bit 0, then scales the
        // value to 0..255. With mask 0xf800 and pixel 0x8000 the mask becomes 31 and the value 16,
        // giving 16 * 255 / 31 = 131.
        auto channel = [](unsigned long pixel, unsigned long mask) {
            if (!mask) return Uint8(0);
            while (!(mask & 1)) mask >>= 1, pixel >>= 1;
            return Uint8((pixel & mask) * 255 / mask);
        };
        // When the server's pixels are laid out as the surface's are, whole rows can be copied;
        // otherwise each pixel is converted by itself.
        const bool same_layout = shot->bits_per_pixel == 32 && shot->red_mask == 0xff0000 &&
                                 shot->green_mask == 0xff00 && shot->blue_mask == 0xff;
        // Copied row by row because the two row lengths in bytes, `pitch` and `bytes_per_line`,
        // need not agree.
        for (int y = 0; image && same_layout && y < shot->height; ++y)
            std::memcpy(static_cast<Uint8*>(image->pixels) + y * image->pitch,
                        shot->data + y * shot->bytes_per_line, size_t(shot->width) * 4);
        for (int y = 0; image && !same_layout && y < shot->height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
            for (int x = 0; x < shot->width; ++x) {
                const unsigned long p = XGetPixel(shot, x, y);
                row[x] = SDL_MapRGB(image->format, channel(p, shot->red_mask), channel(p, shot->green_mask),
                                    channel(p, shot->blue_mask));
            }
        }
        // This frees the pixel data too, so it comes after the copying.
        XDestroyImage(shot);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return image;
}

bool wait_for_screen(unsigned long window, const std::function<bool(SDL_Surface*)>& shown,
                     milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    do {
        gfx::SurfacePtr shot = screenshot(window);
        // A failed screenshot counts as "not yet": the window may still be on its way to the
        // screen.
        if (shot && shown(shot.get())) return true;
        std::this_thread::sleep_for(milliseconds(50));
    } while (steady_clock::now() < deadline);
    return false;
}

namespace {

// The program waits in poll() for an event and the server waits for requests: nothing is drawing,
// and no request of the program is being answered (a round trip waits in poll() too, but then
// the server has work to do).
bool both_wait_for_input(pid_t program, pid_t server) {
    const auto [program_state, program_wchan] = thread_state("/proc/" + std::to_string(program));
    const auto [server_state, server_wchan] = thread_state("/proc/" + std::to_string(server));
    // The server is judged by its state alone, while the program must also sleep in a kernel
    // function with "poll" in its name. If that name cannot be read, the program does not count as
    // idle.
    return program_state == 'S' && program_wchan.find("poll") != std::string::npos && server_state == 'S';
}

}  // namespace

// Succeeds once two successive pictures, at least 150 ms apart, agree over `area` and both
// processes were idle before each of them. Equal pictures alone could fall into a pause between
// two draws. A `program` or `server` of 0 or less drops the idle condition and leaves the pictures
// to decide.
bool wait_until_still(unsigned long window, const SDL_Rect& area, milliseconds timeout, pid_t program,
                      pid_t server) {
    auto same = [&](SDL_Surface* a, SDL_Surface* b) {
        // Every second pixel in each direction is compared, so a 100 by 100 area costs 2500
        // comparisons. A change confined to the skipped pixels is not noticed.
        for (int y = area.y; y < area.y + area.h; y += 2)
            for (int x = area.x; x < area.x + area.w; x += 2)
                if (pixel_at(a, x, y) != pixel_at(b, x, y)) return false;
        return true;
    };
    auto idle = [&] { return program <= 0 || server <= 0 || both_wait_for_input(program, server); };
    const auto deadline = steady_clock::now() + timeout;
    bool was_idle = idle();
    gfx::SurfacePtr last = screenshot(window);
    while (steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(150));
        // Sampled before the screenshot, which gives the server work of its own.
        const bool is_idle = idle();
        gfx::SurfacePtr shot = screenshot(window);
        if (was_idle && is_idle && last && shot && same(last.get(), shot.get())) return true;
        // The newer picture becomes the reference, so a change delays success by one round and
        // does not spoil the later ones.
        last = std::move(shot);
        was_idle = is_idle;
    }
    return false;
}

// Sends the message a window manager sends when the close button is pressed, so the program can
// run its own closing steps. True means that the event was sent, not that the window has closed.
bool request_window_close(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XFlush(display);
    XCloseDisplay(display);
    return sent;
}

// Removes the window from outside, without asking the program. The window must still exist, as
// Xlib's default error handler is in place here.
bool destroy_window(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XDestroyWindow(display, window);
    // Waits until the server has carried out the request, so the window is gone when the function
    // returns.
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

std::optional<std::pair<int, int>> window_position(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    // A window that is gone raises an X error, whose default handler would end the test program.
    static bool failed;
    failed = false;
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) {
        failed = true;
        return 0;
    });
    int x = 0, y = 0;
    Window child = 0;
    // The window's own corner (0, 0), expressed in the root window's coordinates, is its position
    // on the screen.
    const bool translated =
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) != 0;
    // A late error must still reach the handler that sets `failed`, before the flag is read below.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    if (!translated || failed) return std::nullopt;
    return std::pair{x, y};
}
