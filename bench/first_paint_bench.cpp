// Start-up of the whole program against two references, each started as a process of its own on
// an X server of the benchmark's own (Xvfb, no window manager): the time from starting the process
// until the first paint of its window has reached the X server. The references are a bare Qt
// Widgets window (bare_window: title, nothing in it, no text and so no font) and a window as
// anyone would write it (everyday_window: a menu bar with the main window's menus and a label
// with a line of text, the default style). The server's DAMAGE extension reports every drawing
// into a window; the benchmark watches the root window, which is told of the drawing into every
// window on it, so that a window cannot paint before it is watched. A start ends once drawing has
// covered the window's whole place (the main window's size and place, which both references
// copy). The three start in turn, each round in another order (each of them first, second and
// third equally often); two rounds warm the caches before the rounds that count, and the medians
// are compared. Needs Xvfb (and dbus-daemon for the desktop with a session bus); without them the
// benchmark reports an error and measures nothing.

#include "virtual_desktop.h"

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Where the main window stands and how large it is after the start-up (without a window manager
// there is no frame): the bare window copies both.
constexpr int kLeft = 197;
constexpr int kTop = 135;
constexpr int kWidth = 865;
constexpr int kHeight = 348;

constexpr int kWarmUpRounds = 2;
constexpr auto kPatience = std::chrono::seconds(20);

// The DAMAGE extension's requests and event as the protocol lays them out; the measurement needs
// two requests, sent through xcb's protocol interface.
xcb_extension_t damageExtension = {"DAMAGE", 0};
constexpr uint8_t kDamageQueryVersion = 0;
constexpr uint8_t kDamageCreate = 1;
constexpr uint8_t kReportRawRectangles = 0;

struct DamageQueryVersionRequest {
    uint8_t major, minor;
    uint16_t length;
    uint32_t clientMajor, clientMinor;
};
struct DamageCreateRequest {
    uint8_t major, minor;
    uint16_t length;
    uint32_t damage, drawable;
    uint8_t level, pad[3];
};
struct DamageNotifyEvent {
    uint8_t responseType, level;
    uint16_t sequence;
    uint32_t drawable, damage, timestamp;
    xcb_rectangle_t area, geometry;
};
static_assert(sizeof(DamageNotifyEvent) == 32);

unsigned SendDamageRequest(xcb_connection_t* connection, void* request, size_t size,
                           uint8_t opcode, bool hasReply) {
    const xcb_protocol_request_t info{1, &damageExtension, opcode, uint8_t(hasReply ? 0 : 1)};
    iovec parts[3]; // xcb uses the two before the request itself
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    return xcb_send_request(connection, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &info);
}

void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

// Starts `program` in folder `dir` on `desktop`, its output dropped.
pid_t Start(const std::string& program, const std::string& dir, const VirtualDesktop& desktop) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        desktop.Enter();
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        Fail("cannot start " + program);
    return pid;
}

// The benchmark's own connection to the server: it is told of every window shown or hidden on the
// root window and of every drawing on the screen.
class PaintWatch {
public:
    explicit PaintWatch(const std::string& display) {
        connection_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            Fail("cannot connect to " + display);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);

        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &damageExtension);
        if (!damage || !damage->present)
            Fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event;
        DamageQueryVersionRequest version{0, 0, 0, 1, 1};
        const unsigned sequence = SendDamageRequest(connection_, &version, sizeof version,
                                                    kDamageQueryVersion, true);
        xcb_generic_error_t* error = nullptr;
        void* reply = xcb_wait_for_reply(connection_, sequence, &error);
        if (!reply || error)
            Fail("DAMAGE refused its version");
        std::free(reply);
        DamageCreateRequest create{0, 0, 0, xcb_generate_id(connection_), root_,
                                   kReportRawRectangles, {}};
        SendDamageRequest(connection_, &create, sizeof create, kDamageCreate, false);
        Settle();
    }
    ~PaintWatch() { xcb_disconnect(connection_); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Starts `program` and returns the time until drawing has covered the window's place.
    Milliseconds TimeToFirstPaint(const std::string& program, const std::string& dir,
                                  const VirtualDesktop& desktop) {
        const auto started = Clock::now();
        const pid_t pid = Start(program, dir, desktop);
        std::optional<Clock::time_point> painted;
        int left = kLeft + kWidth, top = kTop + kHeight, right = kLeft, bottom = kTop;
        try {
            Wait([&](const xcb_generic_event_t* event) {
                if ((event->response_type & 0x7f) != damageEvent_)
                    return false;
                const auto* damage = reinterpret_cast<const DamageNotifyEvent*>(event);
                // Only drawing within the window's place counts (not, say, a cursor elsewhere).
                const int x0 = std::max<int>(damage->area.x, kLeft);
                const int y0 = std::max<int>(damage->area.y, kTop);
                const int x1 = std::min<int>(damage->area.x + damage->area.width, kLeft + kWidth);
                const int y1 = std::min<int>(damage->area.y + damage->area.height, kTop + kHeight);
                if (x0 >= x1 || y0 >= y1)
                    return false;
                left = std::min(left, x0);
                top = std::min(top, y0);
                right = std::max(right, x1);
                bottom = std::max(bottom, y1);
                if (right - left < kWidth || bottom - top < kHeight)
                    return false;
                painted = Clock::now();
                return true;
            }, pid);
        } catch (...) {
            Stop(pid);
            throw;
        }
        Stop(pid);
        return *painted - started;
    }

private:
    // Handles events until `done` says so, within the patience; fails when `pid` ends first.
    template <typename Done> void Wait(Done done, pid_t pid) {
        const auto deadline = Clock::now() + kPatience;
        const int fd = xcb_get_file_descriptor(connection_);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                Count(event);
                const bool finished = done(event);
                std::free(event);
                if (finished)
                    return;
            }
            if (xcb_connection_has_error(connection_))
                Fail("lost the X server");
            if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid)
                Fail("the program ended before its window was painted");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                Fail("no paint within the patience");
            pollfd watched{fd, POLLIN, 0};
            poll(&watched, 1, int(std::min<long>(left.count(), 100)));
        }
    }

    // Top-level windows shown and not yet hidden or destroyed. (Windows that are never shown, such
    // as the one dbus-launch keeps for the bus it starts, do not count.)
    void Count(const xcb_generic_event_t* event) {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            shown_.insert(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
            break;
        case XCB_UNMAP_NOTIFY:
            shown_.erase(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
            break;
        case XCB_DESTROY_NOTIFY:
            shown_.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        default:
            break;
        }
    }

    // Ends the program and waits until its windows are gone and the screen has been repaired
    // where they were, so that the next start begins on a quiet server.
    void Stop(pid_t pid) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!shown_.empty())
            Wait([&](const xcb_generic_event_t*) { return shown_.empty(); }, -1);
        Settle();
    }

    // Lets the server finish what it was doing and drops what it reported.
    void Settle() {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            Count(event);
            std::free(event);
        }
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    std::set<xcb_window_t> shown_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

// The program on the shipped data, run from the build tree, against both references. Arguments:
// the number of rounds that count, and whether the desktop has a session bus (1) or not (0).
static void StartUpToFirstPaint(benchmark::State& state) {
    try {
        const VirtualDesktop desktop(state.range(1) != 0);
        PaintWatch watch(desktop.Display());
        const std::string dataDir = PETALIX_DATA_DIR;
        enum { kBare, kEveryday, kProgram, kStarted };
        const char* const programs[kStarted] = {BARE_WINDOW, EVERYDAY_WINDOW, PETALIX_PROGRAM};
        // The six orders of the three, taken in turn.
        constexpr int kOrders[6][kStarted] = {
            {kProgram, kBare, kEveryday}, {kBare, kEveryday, kProgram},
            {kEveryday, kProgram, kBare}, {kProgram, kEveryday, kBare},
            {kEveryday, kBare, kProgram}, {kBare, kProgram, kEveryday}};
        std::vector<double> times[kStarted], toBare, toEveryday;
        for (auto _ : state) {
            const int rounds = int(state.range(0));
            for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
                double roundTimes[kStarted];
                for (const int which : kOrders[round % 6])
                    roundTimes[which] =
                        watch.TimeToFirstPaint(programs[which], dataDir, desktop).count();
                if (round < kWarmUpRounds)
                    continue;
                for (int which = 0; which < kStarted; ++which)
                    times[which].push_back(roundTimes[which]);
                toBare.push_back(roundTimes[kProgram] / roundTimes[kBare]);
                toEveryday.push_back(roundTimes[kProgram] / roundTimes[kEveryday]);
            }
        }
        const double program = Median(times[kProgram]);
        state.counters["bare_ms"] = Median(times[kBare]);
        state.counters["everyday_ms"] = Median(times[kEveryday]);
        state.counters["petalix_ms"] = program;
        state.counters["ratio_bare"] = program / Median(times[kBare]);
        state.counters["ratio_everyday"] = program / Median(times[kEveryday]);
        state.counters["paired_bare"] = Median(toBare);
        state.counters["paired_everyday"] = Median(toEveryday);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(StartUpToFirstPaint)
    ->ArgNames({"rounds", "bus"})
    ->ArgsProduct({{30}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
