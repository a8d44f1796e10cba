#include "ui/program/session_bus.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

bool SessionBusMissing() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
#ifdef Q_OS_UNIX
    // libdbus takes this socket when no address is set: a socket, this user's own.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        struct stat bus {};
        const QByteArray path = runtime + "/bus";
        if (::lstat(path.constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) &&
            bus.st_uid == ::getuid())
            return false;
    }
    return true;
#else
    return false; // other systems do not start a bus of their own
#endif
}

void KeepSessionBusFromStarting() {
    if (SessionBusMissing())
        qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
}
