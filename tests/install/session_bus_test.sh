#!/usr/bin/env bash
# The German quotation marks „…“ are text:
# shellcheck disable=SC1111
# A start on an X11 display without a D-Bus session bus: libdbus would start a bus for the program
# (dbus-launch), which writes ~/.dbus/session-bus/… and leaves a dbus-daemon behind. The program
# starts (--startpruefung) in a copy of data/ with an empty HOME and an empty runtime folder and
# DBUS_SESSION_BUS_ADDRESS unset: afterwards both folders are still empty and no process is left
# that was started with that HOME. Then the same with a session bus in the runtime folder (where a
# per-user bus listens): the program uses it, its accessibility bridge asks it for the screen
# readers' bus (org.a11y.Bus), and still nothing is written.
#
#   session_bus_test.sh BUILD_DIR
# Exit 77 (skipped) where Xvfb or the D-Bus tools are missing (tools/setup.sh installs them).
set -euo pipefail
program=$(cd "$1" && pwd)/ui/petalix
data=$(cd "$(dirname "$0")/../../data" && pwd)
for tool in Xvfb dbus-daemon dbus-monitor; do
  command -v "$tool" >/dev/null || { echo "übersprungen: $tool fehlt"; exit 77; }
done
# Without dbus-launch libdbus cannot start a bus, and the first case would show nothing.
[ -x /usr/bin/dbus-launch ] || { echo "übersprungen: dbus-launch fehlt (Paket dbus-x11)"; exit 77; }

tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
status=0
fail() {
  echo "FEHLER: $*" >&2
  status=1
}

# A display of our own; Xvfb takes a free number itself and says which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
display=$(tr -d '[:space:]' <"$tmp/display")
[ -n "$display" ] || { cat "$tmp/xvfb.log"; echo "FEHLER: Xvfb startet nicht"; exit 1; }

cp -r "$data" "$tmp/daten"

# The files below a folder, one a line; nothing when it is empty.
contents() { (cd "$1" && find . -mindepth 1 | sort); }

# Processes of this user whose environment holds HOME=$1.
started_with_home() {
  local p
  for p in /proc/[0-9]*; do
    [ -O "$p" ] || continue
    if { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qxF "HOME=$1"; then
      echo "${p#/proc/} $({ tr '\0' ' ' <"$p/cmdline"; } 2>/dev/null)"
    fi
  done
}

# start NAME [RUNTIME]: starts the program with HOME=$tmp/NAME and the runtime folder RUNTIME
# (default $tmp/NAME-runtime), without DBUS_SESSION_BUS_ADDRESS, and checks what it left.
start() {
  local home=$tmp/$1 runtime=${2:-$tmp/$1-runtime} code=0
  mkdir -p "$home" "$runtime"
  chmod 700 "$runtime"
  local before
  before=$(contents "$runtime")
  (cd "$tmp/daten" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    DISPLAY=":$display" timeout 60 "$program" --startpruefung >"$tmp/$1.out" 2>"$tmp/$1.err") ||
    code=$?
  [ $code -eq 0 ] || fail "$1: Rückgabewert $code: $(cat "$tmp/$1.err")"
  [ -z "$(contents "$home")" ] || fail "$1: in HOME geschrieben: $(contents "$home")"
  [ "$(contents "$runtime")" = "$before" ] ||
    fail "$1: im Laufzeitordner geschrieben: $(contents "$runtime")"
  local left
  left=$(started_with_home "$home")
  if [ -n "$left" ]; then
    fail "$1: Prozesse zurückgelassen: $left"
    # shellcheck disable=SC2046
    kill $(cut -d' ' -f1 <<<"$left") 2>/dev/null || true
  fi
}

start ohne-bus

# With a session bus at $XDG_RUNTIME_DIR/bus.
runtime=$tmp/mit-bus-runtime
mkdir -p "$runtime" "$tmp/bus-home"
chmod 700 "$runtime"
bus_pid=$(env -i PATH=/usr/bin:/bin HOME="$tmp/bus-home" dbus-daemon --session --fork \
  --address="unix:path=$runtime/bus" --print-pid)
pids+=("$bus_pid")
env -i PATH=/usr/bin:/bin HOME="$tmp/bus-home" dbus-monitor --address "unix:path=$runtime/bus" \
  >"$tmp/monitor.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  grep -q 'member=NameAcquired' "$tmp/monitor.log" && break
  sleep 0.1
done
start mit-bus "$runtime"
for _ in $(seq 50); do
  grep -qF 'string "org.a11y.Bus"' "$tmp/monitor.log" && break
  sleep 0.1
done
grep -qF 'string "org.a11y.Bus"' "$tmp/monitor.log" ||
  fail "mit-bus: das Programm hat den Bus nicht nach org.a11y.Bus gefragt"
exit $status
