#!/usr/bin/env bash
# Installs the build, whose CMake and folder are the arguments, into a scratch prefix, moves it away and plays the
# installed game from there: it must find its content and sounds without the repository.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake=$1 build=$2
check=$(realpath "$build/zandoro-check")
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
# The game shows house cards and, with a host, the maker's other games: the rating says that it advertises.
grep -q '<content_attribute id="money-advertising">moderate</content_attribute>' "$metainfo" ||
    fail 'the software centre metadata does not say that the game advertises'
# Its screenshots are those that the repository publishes with the project, at the project's own address, and as
# large as it says.
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
images=$(grep -c '<image ' "$metainfo")
((images > 0)) || fail 'the software centre metadata shows no screenshots'
while read -r across down url; do
    picture=${url#"$homepage/"}
    [[ $picture == docs/screenshots/* && -s $picture ]] || fail "the screenshot $url is not one of docs/screenshots"
    # A PNG's width and height are the two big-endian words after its signature and the header's length and name.
    [[ $(od -An -tx1 -j16 -N8 "$picture" | tr -d ' \n') == "$(printf '%08x%08x' "$across" "$down")" ]] ||
        fail "the screenshot $picture is not $across x $down"
    images=$((images - 1))
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\(.*\)</image>.*|\1 \2 \3|p' "$metainfo")
((images == 0)) || fail 'a screenshot of the software centre metadata is not a source image with its size'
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

# Content that the check refuses never plays: the game refuses it with the check's own lines, and leaves the save as
# it was. The texts and the save variables are used only by the game's own scene, which is built behind the splash.
cp "$scratch/data/preferences.json" "$scratch/kept.json"
while IFS= read -r spoiling; do
    rm -rf "$scratch/spoilt"
    cp -r "$prefix" "$scratch/spoilt"
    content=$scratch/spoilt/share/zandoro/content
    (cd "$content" && eval "$spoiling")
    if "$check" --content "$content" >"$scratch/expected" 2>&1; then
        fail "the check passed content after: $spoiling"
    fi
    status=0
    TZ=EST5 ALSOFT_DRIVERS=none timeout 60 "$scratch/spoilt/bin/zandoro" --data-dir "$scratch/data" 2>"$log" || status=$?
    ((status == 1)) || fail "after $spoiling, the game ended with status $status"
    missing=$(grep -vxFf "$log" "$scratch/expected") && fail "after $spoiling, the game did not say: $missing"
    added=$(grep -v -e '^message box: ' -e '^warning: ' -e '^error: ' -e '^ALSA lib ' -e '^AL lib: ' "$log" |
        grep -vxFf "$scratch/expected") && fail "after $spoiling, the game said what the check did not: $added"
    cmp -s "$scratch/kept.json" "$scratch/data/preferences.json" || fail "after $spoiling, the save was touched"
done <<'END'
rm Art/Splash/props.svg
truncate -s 3000 Art/Splash/harbour.svg
rm Texts/Hud.yaml
rm SaveManager/CollectionsNew/Game.yaml
rm settings.yaml
END
# The pass of the content that the game has played is remembered, but not once a file of it has changed.
[[ -n $(find "$scratch/zandoro/passed" -type f) ]] || fail 'the pass of the content was not remembered'
rm "$prefix/share/zandoro/content/Texts/Hud.yaml"
status=0
TZ=EST5 ALSOFT_DRIVERS=none timeout 60 "$zandoro" --data-dir "$scratch/data" 2>"$log" || status=$?
((status == 1)) && logged 'there is no text Hud_' || fail "a changed content passed as before, with status $status"
echo 'The installed game works.'
