#pragma once

// The desktop's message bus (D-Bus). Qt connects to the session bus when it needs it: the
// accessibility bridge asks it for the screen readers' bus, the menu bar for a global menu. Where
// no session bus runs, libdbus starts one itself on an X11 display ("autolaunch"): it writes
// ~/.dbus/session-bus/<machine id>-<display> and leaves a dbus-daemon running after the program
// has ended. The program writes nothing and leaves nothing behind, so it keeps libdbus from that.

// The bus address given where there is no session bus: a Unix socket that cannot be one
// (/dev/null is a device). Connecting fails at once, and libdbus, given an address, starts no bus.
// Programs the desktop starts from the program inherit it; they would find no bus either.
inline constexpr const char* kNoSessionBus = "unix:path=/dev/null";

// Whether libdbus would find no session bus and start one: DBUS_SESSION_BUS_ADDRESS is not set
// (or empty), and there is no bus socket of this user at $XDG_RUNTIME_DIR/bus (where a per-user
// bus listens).
bool SessionBusMissing();

// Called before QApplication exists: where SessionBusMissing, sets DBUS_SESSION_BUS_ADDRESS to
// kNoSessionBus. Where a session bus is there, nothing changes, and accessibility reaches the
// screen readers through it as before.
void KeepSessionBusFromStarting();
