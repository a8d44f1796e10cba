// Whether the program gives libdbus an address that starts no bus: only where no session bus can
// be found (no address set, no bus socket of this user in the runtime folder). Where a bus is
// there, the environment stays as it is.

#include "support/temp_dir.h"
#include "ui/program/session_bus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What stands at $XDG_RUNTIME_DIR/bus.
enum class Runtime { Unset, Empty, BusSocket, BusFile, BusFolder };

struct Case {
    const char* what;
    std::optional<std::string> address; // DBUS_SESSION_BUS_ADDRESS; none: unset
    Runtime runtime;
    bool missing;
};

// Sets or unsets a variable for the life of the object.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* before = std::getenv(name))
            before_ = before;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~Variable() {
        if (before_)
            ::setenv(name_, before_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

// A listening Unix socket at `path`, closed with the object.
class Socket {
public:
    explicit Socket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        bound_ = fd_ >= 0 &&
                 ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(fd_, 1) == 0;
    }
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    bool Bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

const Case kCases[] = {
    {"no address, no runtime folder", std::nullopt, Runtime::Unset, true},
    {"no address, an empty runtime folder", std::nullopt, Runtime::Empty, true},
    {"an empty address, an empty runtime folder", "", Runtime::Empty, true},
    {"no address, a bus socket in the runtime folder", std::nullopt, Runtime::BusSocket, false},
    {"no address, a file named bus", std::nullopt, Runtime::BusFile, true},
    {"no address, a folder named bus", std::nullopt, Runtime::BusFolder, true},
    {"an address, no runtime folder", "unix:path=/run/user/1000/bus", Runtime::Unset, false},
    {"an address and a bus socket", "unix:abstract=/tmp/dbus-x", Runtime::BusSocket, false},
};

} // namespace

TEST(SessionBus, StandInOnlyWhereNoBusCanBeFound) {
    for (const Case& c : kCases) {
        TempDir runtime;
        const std::string bus = (runtime.path() / "bus").string();
        std::optional<Socket> socket;
        switch (c.runtime) {
        case Runtime::Unset:
        case Runtime::Empty:
            break;
        case Runtime::BusSocket:
            socket.emplace(bus);
            ASSERT_TRUE(socket->Bound()) << bus;
            break;
        case Runtime::BusFile:
            runtime.Write("bus", "kein Socket");
            break;
        case Runtime::BusFolder:
            std::filesystem::create_directory(bus);
            break;
        }
        const Variable runtimeDir("XDG_RUNTIME_DIR",
                                  c.runtime == Runtime::Unset
                                      ? std::nullopt
                                      : std::optional<std::string>(runtime.path().string()));
        const Variable address("DBUS_SESSION_BUS_ADDRESS", c.address);
        EXPECT_EQ(SessionBusMissing(), c.missing) << c.what;

        KeepSessionBusFromStarting();
        const char* now = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (c.missing) {
            ASSERT_NE(now, nullptr) << c.what;
            EXPECT_STREQ(now, kNoSessionBus) << c.what;
            // Once given, the address stands: a second call changes nothing.
            EXPECT_FALSE(SessionBusMissing()) << c.what;
        } else if (c.address) {
            EXPECT_EQ(std::string(now ? now : "(unset)"), *c.address) << c.what;
        } else {
            EXPECT_EQ(now, nullptr) << c.what; // libdbus finds the socket itself
        }
    }
}
