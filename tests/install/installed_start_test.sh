#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installation, and starts the installed
# program offscreen from an unrelated folder with its start-up check (--startpruefung): it must
# find its catalogue, pictures, icons and help page in share/petalix. share/petalix must hold
# exactly the files of data/ (those git knows in a checkout), byte for byte. The installed
# catalogue tool builds a data folder from the installed template table, and the quiz starts in
# it. Then the catalogue is taken away: the start must fail and the error must name both folders
# looked in.
#
#   installed_start_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FEHLER: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$tmp/erste Installation" >"$tmp/install.log" ||
  { cat "$tmp/install.log"; fail "cmake --install"; }
# A relocated installation keeps working: the program finds its data relative to itself.
prefix="$tmp/verschoben/Petalix Programme"
mkdir -p "$(dirname "$prefix")"
mv "$tmp/erste Installation" "$prefix"

for f in bin/petalix bin/petalix-katalog share/doc/petalix/copyright share/doc/petalix/LICENSE \
  share/doc/petalix/vorlage.csv \
  share/applications/de.petalix.Petalix.desktop share/metainfo/de.petalix.Petalix.metainfo.xml \
  share/icons/hicolor/scalable/apps/de.petalix.Petalix.svg \
  share/icons/hicolor/16x16/apps/de.petalix.Petalix.png \
  share/icons/hicolor/256x256/apps/de.petalix.Petalix.png \
  share/man/de/man1/petalix.1.gz share/man/de/man1/petalix-katalog.1.gz \
  share/man/man1/petalix.1.gz share/man/man1/petalix-katalog.1.gz; do
  [ -f "$prefix/$f" ] || fail "$f fehlt in der Installation"
done

# The data folder: the same files as data/, none missing, none more, each byte for byte.
data=$(cd "$(dirname "$0")/../../data" && pwd)
installed_data=$prefix/share/petalix
if ! expected=$(cd "$data" && git -c core.quotePath=off ls-files --full-name . 2>/dev/null |
  sed 's:^data/::') || [ -z "$expected" ]; then
  # Not a checkout of this project (a source archive): every file in data/ counts.
  expected=$(cd "$data" && find . ! -type d | sed 's:^\./::')
fi
expected=$(LC_ALL=C sort <<<"$expected")
installed=$(cd "$installed_data" && find . ! -type d | sed 's:^\./::' | LC_ALL=C sort)
[ -n "$expected" ] || fail "keine Dateien in $data"
[ "$installed" = "$expected" ] ||
  fail "share/petalix hält andere Dateien als data/ (< nur data/, > nur installiert):
$(diff <(echo "$expected") <(echo "$installed") | grep '^[<>]')"
(cd "$data" && xargs -d '\n' sha256sum -- <<<"$expected") >"$tmp/data.sha256"
(cd "$installed_data" && sha256sum --quiet -c "$tmp/data.sha256") ||
  fail "installierte Dateien weichen von data/ ab"

# The installed checker passes the installed catalogue with its pictures.
"$prefix/bin/petalix-katalog" "$prefix/share/petalix/Blumen.txt" >"$tmp/katalog.log" ||
  { cat "$tmp/katalog.log"; fail "petalix-katalog meldet Probleme"; }

elsewhere="$tmp/Dokumente"
mkdir -p "$elsewhere"

# The installed tool builds a data folder from the installed template table, with the title
# picture, icons and help page of the installation found beside its own folder (no --daten), and
# the installed quiz starts in it.
mkdir -p "$elsewhere/Fotos"
for photo in $(tail -n +2 "$prefix/share/doc/petalix/vorlage.csv" | cut -d';' -f8); do
  cp "$installed_data/pics/Blumen.jpg" "$elsewhere/Fotos/$photo"
done
(cd "$elsewhere" && "$prefix/bin/petalix-katalog" erstellen \
  "$prefix/share/doc/petalix/vorlage.csv" Fotos "Unsere Blumen") >"$tmp/erstellen.log" 2>&1 ||
  { cat "$tmp/erstellen.log"; fail "petalix-katalog erstellen mit der Vorlage misslungen"; }
for f in Blumen.txt help.html correct.png false.png pics/Blumen.jpg pics/CREDITS \
  pics/Echte_Kamille.jpg pics/Echte_Kamille2.jpg; do
  [ -f "$elsewhere/Unsere Blumen/$f" ] || fail "$f fehlt im erstellten Datenordner"
done
cmp -s "$installed_data/help.html" "$elsewhere/Unsere Blumen/help.html" ||
  fail "help.html im erstellten Datenordner ist nicht die der Installation"
(cd "$elsewhere/Unsere Blumen" && env QT_QPA_PLATFORM=offscreen \
  timeout 120 "$prefix/bin/petalix" --startpruefung >"$tmp/out" 2>"$tmp/err") ||
  { cat "$tmp/out" "$tmp/err"; fail "Start im erstellten Datenordner misslungen"; }
grep -qxF "Arbeitsverzeichnis: $elsewhere/Unsere Blumen" "$tmp/out" ||
  fail "der Start im erstellten Datenordner liest nicht dessen Daten"
rm -rf "$elsewhere/Fotos" "$elsewhere/Unsere Blumen"
start() {
  (cd "$elsewhere" && env QT_QPA_PLATFORM=offscreen \
    timeout 120 "$prefix/bin/petalix" --startpruefung >"$tmp/out" 2>"$tmp/err")
}

start || { cat "$tmp/out" "$tmp/err"; fail "Start aus $elsewhere misslungen"; }
cat "$tmp/out"
grep -qxF "Arbeitsverzeichnis: $prefix/share/petalix" "$tmp/out" ||
  fail "falsches Arbeitsverzeichnis"
grep -qE '^Bilder angezeigt: [1-9][0-9]*$' "$tmp/out" || fail "kein Bild angezeigt"

# Without the catalogue the start reports it, naming the start folder and the data folder.
rm "$prefix/share/petalix/Blumen.txt"
if start; then
  fail "Start ohne Katalog meldet keinen Fehler"
fi
status=0
cat "$tmp/err"
grep -qF "Gesucht in: $elsewhere und $prefix/share/petalix" "$tmp/err" || status=1
[ $status -eq 0 ] || fail "die Meldung nennt nicht beide Orte"
echo "Installation in Ordnung"
