#include "virtual_desktop.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(20);

// A line of text from `fd` within the patience, from the helper `name`.
std::string ReadLine(int fd, const std::string& name) {
    std::string line;
    const auto deadline = Clock::now() + kPatience;
    while (line.empty() || line.back() != '\n') {
        pollfd watched{fd, POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || poll(&watched, 1, int(left.count())) <= 0)
            throw std::runtime_error(name + " did not answer (is it installed?)");
        char c;
        if (read(fd, &c, 1) != 1)
            throw std::runtime_error(name + " ended before it answered (is it installed?)");
        line += c;
    }
    line.pop_back();
    return line;
}

} // namespace

Daemon::Daemon(std::vector<std::string> arguments) {
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("no pipe");
    for (std::string& argument : arguments)
        if (const size_t at = argument.find("{fd}"); at != std::string::npos)
            argument.replace(at, 4, std::to_string(fds[1]));
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // Ends with the benchmark, also where the benchmark itself is ended or fails.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        close(fds[0]);
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    try {
        reply_ = ReadLine(fds[0], arguments[0]);
    } catch (...) {
        close(fds[0]);
        Stop();
        throw;
    }
    close(fds[0]);
}

Daemon::~Daemon() {
    Stop();
}

void Daemon::Stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

VirtualDesktop::VirtualDesktop(bool withBus)
    : server({"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
              "-noreset"}) {
    if (withBus)
        bus = std::make_unique<Daemon>(std::vector<std::string>{
            "dbus-daemon", "--session", "--nofork", "--print-address={fd}"});
}

void VirtualDesktop::Enter() const {
    setenv("DISPLAY", Display().c_str(), 1);
    if (bus)
        setenv("DBUS_SESSION_BUS_ADDRESS", Bus().c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("QT_SCALE_FACTOR");
}
