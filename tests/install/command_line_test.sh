#!/usr/bin/env bash
# The German quotation marks „…“ are text, and every check || fail only reports a failure:
# shellcheck disable=SC1111,SC2015
# The program's command line: --version and --help answer without a display and end with 0; a
# start without a display, or with one that does not answer, ends with a German message and 1 and
# nothing of Qt's English text; an argument the program does not know gets a German message and 2,
# before the toolkit looks for a display where it can be told, after the toolkit has taken its own
# options otherwise. The manual pages list every option that --help lists.
#
#   command_line_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
program=$(cd "$1" && pwd)/ui/petalix
src=$2
version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() {
  echo "FEHLER: $*" >&2
  status=1
}

# An X display nobody serves: the first number from 97 on without a socket or lock file.
dead=97
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do
  dead=$((dead + 1))
done

# Runs the program in an empty folder: without a display ("none"), with a display that does not
# answer ("dead") or offscreen. Sets $code, $out and $err.
run() { # display, arguments...
  local display=$1
  shift
  local screen=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  case "$display" in
    dead) screen+=(DISPLAY=":$dead") ;;
    offscreen) screen+=(QT_QPA_PLATFORM=offscreen) ;;
  esac
  code=0
  (cd "$tmp" && "${screen[@]}" timeout 60 "$program" "$@" >"$tmp/out" 2>"$tmp/err") || code=$?
  out=$(cat "$tmp/out")
  err=$(grep -v '^QStandardPaths:' "$tmp/err" || true)
}

for display in none dead; do
  run $display --version
  [ $code -eq 0 ] && [ "$out" = "petalix $version" ] && [ -z "$err" ] ||
    fail "--version ($display): Rückgabewert $code, Ausgabe „$out“, Fehlerausgabe „$err“"

  for help in --help -h; do
    run $display $help
    [ $code -eq 0 ] && [ -z "$err" ] ||
      fail "$help ($display): Rückgabewert $code, Fehlerausgabe „$err“"
    [ "$(head -n1 "$tmp/out")" = "Aufruf: petalix [--startpruefung] [ORDNER]" ] ||
      fail "$help ($display) beginnt mit „$(head -n1 "$tmp/out")“"
    options=$(grep -oE '(^| )--?[a-z]+' "$tmp/out" | tr -d ' ' | sort -u || true)
    for option in --startpruefung --help -h --version; do
      grep -qxF -- "$option" <<<"$options" || fail "$help ($display) nennt $option nicht"
    done
  done

  # A start: the German message alone, nothing of Qt's English text, no abort.
  for start in "" --startpruefung; do
    # shellcheck disable=SC2086
    run $display $start
    err=$(cat "$tmp/err")
    [ $code -eq 1 ] && [ -z "$out" ] &&
      [ "$(head -n1 <<<"$err")" = "petalix: Es wurde keine grafische Anzeige gefunden." ] &&
      grep -qF "WAYLAND_DISPLAY" <<<"$err" && ! grep -qE 'Qt|plugin|xcb|Abort' <<<"$err" ||
      fail "Start „$start“ ($display): Rückgabewert $code, Ausgabe „$out“, Fehlerausgabe „$err“"
  done
done
help_options=$options

run none -style fusion --version
[ $code -eq 0 ] && [ "$out" = "petalix $version" ] ||
  fail "--version nach einer Angabe der Qt-Bibliothek: Rückgabewert $code, Ausgabe „$out“"

# Unknown: before the toolkit starts (no display needed) and after it has taken its options (one
# folder is taken, a second is unknown).
mkdir -p "$tmp/Ordner"
while IFS='|' read -r display argument; do
  # shellcheck disable=SC2086
  run "$display" $argument
  shown=${argument##* }
  [ $code -eq 2 ] && [ -z "$out" ] &&
    [ "$(head -n1 <<<"$err")" = "petalix: unbekannte Angabe „${shown}“" ] &&
    grep -qF "„petalix --help“" <<<"$err" ||
    fail "„$argument“ ($display): Rückgabewert $code, Ausgabe „$out“, Fehlerausgabe „$err“"
done <<'CASES'
none|--unbekannt
none|--version --startpruefungen
none|Ordner --unbekannt
none|Ordner Zweiter
none|Ordner --
offscreen|-unbekannt
offscreen|-reverse Ordner Ordner
CASES

# A data folder that cannot be played in: a German message and 2, before the toolkit looks for a
# display, or after it has taken its options where the folder follows one of them.
printf 'x' >"$tmp/Blumen.txt"
while IFS='|' read -r display argument expected; do
  # shellcheck disable=SC2086
  run "$display" $argument
  [ $code -eq 2 ] && [ -z "$out" ] && [ "$(head -n1 <<<"$err")" = "$expected" ] ||
    fail "„$argument“ ($display): Rückgabewert $code, Ausgabe „$out“, Fehlerausgabe „$err“"
done <<'CASES'
none|Fehlt|petalix: Den Ordner „Fehlt“ gibt es nicht.
none|--startpruefung Ordner/fehlt|petalix: Den Ordner „Ordner/fehlt“ gibt es nicht.
none|Blumen.txt|petalix: „Blumen.txt“ ist kein Ordner. Angegeben wird der Datenordner, in dem Blumen.txt liegt.
offscreen|-reverse Fehlt|petalix: Den Ordner „Fehlt“ gibt es nicht.
offscreen|-style fusion Blumen.txt|petalix: „Blumen.txt“ ist kein Ordner. Angegeben wird der Datenordner, in dem Blumen.txt liegt.
CASES

# A folder the program may not enter (not as root, who may enter any).
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$tmp/Gesperrt"
  chmod 000 "$tmp/Gesperrt"
  run offscreen Gesperrt
  chmod 700 "$tmp/Gesperrt"
  [ $code -eq 2 ] && grep -qF "In den Ordner „Gesperrt“ kann nicht gewechselt werden" <<<"$err" ||
    fail "gesperrter Ordner: Rückgabewert $code, Fehlerausgabe „$err“"
fi

# A folder that exists: the program starts in it (here without a display, so it ends with 1 after
# the folder was accepted).
run none Ordner
[ $code -eq 1 ] && [ "$(head -n1 <<<"$err")" = "petalix: Es wurde keine grafische Anzeige gefunden." ] ||
  fail "„Ordner“ ohne Anzeige: Rückgabewert $code, Fehlerausgabe „$err“"

cd "$src" # the manual pages, relative to the repository
for lang in de en; do
  page=packaging/man/petalix.$lang.1
  for option in $help_options; do
    grep -qF -- "${option//-/\\-}" "$page" || fail "$page nennt $option nicht"
  done
  grep -qF 'ORDNER' "$page" || grep -qF 'FOLDER' "$page" || fail "$page nennt ORDNER nicht"
  ! grep -q STARTPRUEFUNG "$page" || fail "$page nennt noch die Umgebungsvariable"
done
exit $status
