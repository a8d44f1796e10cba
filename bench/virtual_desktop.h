#pragma once

// A desktop of the benchmark's own for measurements on a real X server: an Xvfb without a window
// manager and, where asked for, a session message bus. Qt's accessibility bridge connects to the
// session bus at the first window; without one (as on a bare Xvfb) each program has a bus
// launched for it by dbus-launch.

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

// A helper process that reports where to reach it on a pipe (an X server its display, a message
// bus its address); ends with the object, or with the benchmark's process. Throws
// std::runtime_error when it does not answer (not installed, say).
class Daemon {
public:
    // `arguments` name the program first; "{fd}" among them stands for the pipe's descriptor.
    explicit Daemon(std::vector<std::string> arguments);
    ~Daemon();
    Daemon(const Daemon&) = delete;
    Daemon& operator=(const Daemon&) = delete;

    const std::string& Reply() const { return reply_; }

private:
    void Stop();
    pid_t pid_ = -1;
    std::string reply_;
};

struct VirtualDesktop {
    explicit VirtualDesktop(bool withBus);
    // The value of DISPLAY and of DBUS_SESSION_BUS_ADDRESS (empty without a bus).
    std::string Display() const { return ":" + server.Reply(); }
    std::string Bus() const { return bus ? bus->Reply() : std::string(); }
    // Sets both in this process's environment, for the programs it starts or for its own Qt.
    void Enter() const;

    Daemon server;
    std::unique_ptr<Daemon> bus;
};
