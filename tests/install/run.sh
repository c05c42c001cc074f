#!/usr/bin/env bash
# Installs the build, whose CMake and folder are the arguments, into a scratch prefix, moves it away and plays the
# installed game from there: it must find its content and sounds without the repository.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake=$1 build=$2
source tests/window/game.sh

"$cmake" --install "$build" --prefix "$scratch/prefix" >"$log" || fail 'the install failed'
mv "$scratch/prefix" "$scratch/moved"
prefix=$scratch/moved
zandoro=$prefix/bin/zandoro

entry=$prefix/share/applications/zandoro.desktop metainfo=$prefix/share/metainfo/com.kestrune.zandoro.metainfo.xml
for file in "$entry" "$metainfo" "$prefix/share/icons/hicolor/scalable/apps/zandoro.svg"; do
    [[ -s $file ]] || fail "${file#"$prefix/"} was not installed"
done
grep -qx 'Exec=zandoro' "$entry" || fail 'the desktop entry does not start zandoro'
# Software centres take both as they are checked here, and name the entry from the metadata.
desktop-file-validate "$entry" >"$log" 2>&1 || fail 'the desktop entry is not valid'
appstreamcli validate --no-net --pedantic "$metainfo" >"$log" 2>&1 || fail 'the software centre metadata is not valid'
grep -q '<launchable type="desktop-id">zandoro.desktop</launchable>' "$metainfo" ||
    fail 'the software centre metadata does not name the desktop entry'
while read -r score; do
    clip=$prefix/share/zandoro/sounds/${score%.abc}.wav
    [[ -s $clip ]] || fail "the sound of $score was not installed"
done < <(cd content && find . -name '*.abc')
[[ -z $(find "$prefix/share/zandoro/sounds" -name '*.source') ]] || fail 'the renderer'\''s records were installed'

cd "$scratch"

# Help and version print and exit, with no display and without touching the save.
for option in --help --version; do
    "$zandoro" "$option" >"$log" 2>&1 || fail "$option ended with status $?"
done
logged '^Zandoro [0-9]' || fail '--version printed no version'
grep -q "<release version=\"$(sed -n 's/^Zandoro //p' "$log")\"" "$metainfo" ||
    fail 'the software centre metadata does not list this version among its releases'
"$zandoro" --help >"$log" 2>&1
logged '--data-dir' || fail '--help does not list --data-dir'
[[ ! -e $scratch/zandoro ]] || fail 'help or version touched the data folder'

start_display

# The installed game starts, is clicked through its splash into the restaurant, loading its sounds, and quits with
# no error.
TZ=EST5 ALSOFT_DRIVERS=none start
eventually gives_age
stop
if logged '^error'; then
    fail 'the installed game reported an error'
fi
[[ -s $scratch/data/preferences.json ]] || fail 'the installed game wrote no save'
echo 'The installed game works.'
