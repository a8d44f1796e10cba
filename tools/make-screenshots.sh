#!/usr/bin/env bash
# Makes the README's screenshots from the built program under a virtual X server (Xvfb):
#   start.png         the main window after start-up
#   six-pictures.png  a question of kind 2 with the six-picture window open
#   colours.png       a question of kind 3 (blossom colours)
#   review.png        the review of a run of kind 2 ("Auswertung")
#   browser.png       the flower browser ("Blumen ansehen"), filtered by the colour red
#   cards.png         a flash card ("Karteikarten") turned to its back
#   big-picture.png   the big picture window: the plate of the Stängelloser Enzian with its note
# The program runs in data/ as tools/run-quiz.sh starts it; xdotool clicks the menu and the
# question button. Questions are drawn at random, so every run shows other flowers.
#
#   bash tools/make-screenshots.sh [OUTPUT_DIR]      (default: docs/screenshots)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/docs/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
bash "$top/tools/setup.sh" xvfb xdotool imagemagick
bash "$top/tools/build.sh" --no-tests petalix

tmp=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; echo "Xvfb startet nicht" >&2; exit 1; }
display=$(head -n1 "$tmp/display")
export DISPLAY=":$display"
# The empty screen is black; in the shots it becomes a plain desktop colour, and each shot is cut
# to its windows with a margin of that colour.
desktop='#6b7f95'

# Layout values of the main window (logical pixels inside the window): the menu titles "Quiz" and
# "Einstellungen" and the middle of the question button, which sits 27 pixels above the bottom
# edge.
quiz_menu=(24 8)
options_menu=(90 8)
question_button_x=809
question_button_from_bottom=27

start_program() {
  (cd "$top/data" && exec "$top/build/ui/petalix") >"$tmp/program.log" 2>&1 &
  program_pid=$!
  window=$(xdotool search --sync --all --onlyvisible --pid "$program_pid" --name '^Petalix$' | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
  sleep 1
}

stop_program() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }

choose_kind() { # menu "Quiz", then the kind's entry by keyboard
  click $((X + quiz_menu[0])) $((Y + quiz_menu[1]))
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 0.5
}

set_questions() { # "Einstellungen", "Quizfragen ...", the number
  click $((X + options_menu[0])) $((Y + options_menu[1]))
  xdotool key Down Return
  sleep 0.5
  xdotool key ctrl+a
  xdotool type "$1"
  xdotool key Return
  sleep 0.5
}

press_question_button() {
  click $((X + question_button_x)) $((Y + HEIGHT - question_button_from_bottom))
  sleep 1
}

shoot() { # the whole screen, cut to the windows on it
  import -window root "$tmp/shot.png"
  convert "$tmp/shot.png" -fill "$desktop" -draw "color 0,0 floodfill" -trim +repage \
    -bordercolor "$desktop" -border 12 "$out/$1"
  echo "Bildschirmfoto: $out/$1"
}

shoot_window() { # one window, found by its title
  local id geometry
  id=$(xdotool search --sync --all --onlyvisible --pid "$program_pid" --name "^$1\$" | head -n1)
  geometry=$(xdotool getwindowgeometry --shell "$id" |
    awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { v[$1] = $2 } END { print v["WIDTH"] "x" v["HEIGHT"] "+" v["X"] "+" v["Y"] }')
  import -window root "$tmp/shot.png"
  convert "$tmp/shot.png" -crop "$geometry" +repage -bordercolor "$desktop" -border 12 "$out/$2"
  echo "Bildschirmfoto: $out/$2"
}

start_program
shoot start.png
stop_program

start_program
choose_kind 2
press_question_button # "Start" asks the first question and opens the six-picture window
shoot six-pictures.png
stop_program

start_program
choose_kind 3
press_question_button
shoot colours.png
stop_program

# Ten questions of kind 2, answered in the six-picture window by one of the keys 1 to 5 in turn and
# Return on "Antwort" (the asked flower stands in one of the first five places, so most likely some
# answers are right and some wrong); the closing message's OK, then the review from the menu: the
# kinds, then "Auswertung des letzten Durchgangs…".
start_program
set_questions 10
choose_kind 2
for question in $(seq 10); do
  press_question_button
  xdotool key $((question % 5 + 1)) Return
  sleep 1
done
xdotool key Return # the closing message
sleep 0.5
choose_kind 9
sleep 1
shoot review.png

# Escape closes the review; the menu's last learning item opens the browser. Alt+F chooses the
# colour filter, R the colour red.
xdotool key Escape
sleep 0.5
choose_kind 10
sleep 1
xdotool key alt+f
xdotool key R
sleep 1
shoot_window 'Blumen ansehen' browser.png
stop_program

# The cards of the 20-list: the menu's last learning item (the review is not yet possible, so the
# keys pass over it); Space turns the first card.
start_program
choose_kind 10
sleep 1
xdotool key space
sleep 0.5
shoot_window 'Karteikarten' cards.png
stop_program

# The browser (the item before the cards), the search for "enzian" typed into its list, Return
# back to the list, Tab past "Häkchen entfernen" (disabled) to the picture, "+" shows it large.
start_program
choose_kind 9
sleep 1
xdotool type enzian
xdotool key Return Tab plus
sleep 1
shoot_window 'Großes Bild – Stängelloser Enzian' big-picture.png
stop_program
