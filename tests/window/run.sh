#!/usr/bin/env bash
# Plays the real program, whose path is the argument, in a real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."
zandoro=$1
source tests/window/game.sh

readonly green=00ff00 blue=0000ff

# Xvfb keeps the screen in a file that ends with the pixels, four bytes each.
pixel_is() {
    local screen=$scratch/Xvfb_screen0 word
    word=$(od -An -tx4 -N4 -j$(($(stat -c%s "$screen") - 4 * (width * (height - $2) - $1))) "$screen")
    [[ ${word: -6} == "$3" ]]
}

# Whether the save on disk holds a value of the variable at this path, whose GUID the store derives from the path.
saved() {
    local md5
    md5=$(printf %s "$1" | md5sum)
    grep -q "$(printf '%s-%s-3%s-%x%s-%s' "${md5:0:8}" "${md5:8:4}" "${md5:13:3}" $((0x${md5:16:1} & 3 | 8)) \
        "${md5:17:3}" "${md5:20:12}")" "$scratch/data/preferences.json"
}

clicks_until() {
    click "$1" "$2"
    logged "$3"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

is_asleep() {
    local before
    before=$(cpu_ticks)
    sleep 0.5
    (($(cpu_ticks) == before))
}

# Expects status 1, and the message both on standard error and in the message box.
refuses() {
    local message=$1 status=0
    shift
    timeout 60 "$zandoro" "$@" 2>"$log" || status=$?
    local boxed="^message box: .*$message"
    [[ $message != ^* ]] || boxed="^message box: ${message#^}"
    ((status == 1)) && logged "$message" && logged "$boxed" ||
        fail "expected status 1 and '$message', also in a message box, got status $status"
}

refuses 'There is no display'

start_display

# What keeps the game from starting is told in a real message box, which holds the game until it is closed.
: >"$log"
ZANDORO_MESSAGE_BOX='' "$zandoro" --set no.such.setting=1 2>"$log" &
game=$!
box_is_up() { xwininfo -root -tree | grep -q '"Zandoro": ()'; }
eventually box_is_up
xdotool key --window "$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Zandoro": ().*/\1/p')" Return 2>/dev/null
status=0
wait "$game" || status=$?
game=''
((status == 1)) && logged '^there is no setting no.such.setting$' || fail "the box's game ended with status $status"

# So is every other refusal: a setting, and a data folder that cannot be made.
refuses '^there is no setting no.such.setting$' --set no.such.setting=1 --data-dir "$scratch/spoilt"
touch "$scratch/file"
refuses "^The save cannot be kept in $scratch/file/data: Not a directory.$" --data-dir "$scratch/file/data"

# Bad content stops the game with the place of the mistake, before it touches the save.
for file in tests/content/broken/*/Splash/Picture.yaml; do
    refuses "^$file$(sed -n '1s/^# Reported as //p' "$file")\$" --overlay "${file%/Splash/Picture.yaml}" \
        --data-dir "$scratch/spoilt"
done
# So does a mistake that only the game's own scene holds, which is built while the splash is up.
mistake=tests/content/broken/game/Scenes/Game/99-Mistake.yaml
refuses "^$mistake$(sed -n '1s/^# Reported as //p' "$mistake")\$" --overlay tests/content/broken/game \
    --data-dir "$scratch/spoilt"
[[ ! -e $scratch/spoilt/preferences.json ]] || fail 'a game with bad content wrote its save'

# The shipped game starts, keeps a second one out of its save, is clicked through its splash and quits. Outside the EU
# only the age is asked. With no sound device it plays silently.
TZ=EST5 ALSOFT_DRIVERS=none start
logged 'No sound device; playing silently' || fail 'the game did not say that it plays silently'
log=$scratch/second refuses "$scratch/data" --data-dir "$scratch/data"
# Nor can a second one get in once the folder has been deleted under the first, which makes it again for its save.
rm -rf "$scratch/data"
log=$scratch/second refuses "already running on the save in $scratch/data" --data-dir "$scratch/data"
eventually gives_age
stop
saved Session:TimeOfExit || fail 'what the game wrote as it quit on SIGTERM was not saved'
logged 'was made again' || fail 'the game did not say that it made its folder again'

# A new player is led by Gramps: his welcome, then the chef, and the first ingredient of the cooking lesson.
TZ=EST5 start
eventually gives_age
reads_on() {
    click 640 610
    logged "$1"
}
eventually reads_on 'FirstWave - START BLOCK'
eventually reads_on 'FirstWave - ShowChefTapHand'
eventually clicks_until 790 235 'FirstWave - HideChefTapHand'
eventually reads_on 'Cooking - ShowTapHand'
eventually clicks_until 427 555 'Cooking - HideTapHand'
stop

# Clicks land where things are drawn, also after a resize; minimised, the game sleeps but can still quit.
start --overlay tests/content/window
eventually pixel_is 240 160 $green
click 240 160
eventually pixel_is 240 160 $blue

xdotool windowsize --sync "$window" 640 480
eventually pixel_is 520 340 $green
xdotool windowunmap "$window"
eventually is_asleep
xdotool windowmap "$window"
eventually pixel_is 520 340 $green
click 520 340
eventually pixel_is 520 340 $blue

xdotool windowunmap "$window"
eventually is_asleep
stop
echo 'The window works.'
