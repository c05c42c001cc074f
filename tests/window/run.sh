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
        "${md5:17:3}" "${md5:20:12}")" "${data:-$scratch/data}/preferences.json"
}

clicks_until() {
    click_design "$1" "$2"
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
# A game started from the desktop may have no standard error at all: it still refuses, rather than abort.
status=0
timeout 60 "$zandoro" 2>&- || status=$?
((status == 1)) || fail "with standard error closed, expected status 1, got status $status"

start_display

# What keeps the game from starting is told in a real message box, which holds the game until it is closed.
: >"$log"
ZANDORO_MESSAGE_BOX='' "$zandoro" --set no.such.setting=1 2>"$log" &
game=$!
# Conditions read all of what they are given (grep without -q): under pipefail, a writer cut off early by a grep that
# has found its line fails the whole condition.
box_is_up() { xwininfo -root -tree | grep '"Zandoro": ()' >/dev/null; }
eventually box_is_up
xdotool key --window "$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Zandoro": ().*/\1/p')" Return 2>/dev/null
status=0
wait "$game" || status=$?
game=''
((status == 1)) && logged '^there is no setting no.such.setting$' || fail "the box's game ended with status $status"
# Nor does the box outlive a logout, or any other signal that asks the game to end: one shown before the window, or
# after it, when the game already takes such signals as a quit.
for refusal in "TERM --set no.such.setting=1" "TERM --overlay tests/content/broken/yaml" \
    "HUP --overlay tests/content/broken/yaml" "INT --overlay tests/content/broken/yaml"; do
    read -r signal arguments <<<"$refusal"
    # shellcheck disable=SC2086 # the arguments are words
    ZANDORO_MESSAGE_BOX='' "$zandoro" $arguments --data-dir "$scratch/spoilt" 2>"$log" &
    game=$!
    eventually box_is_up
    kill -"$signal" "$game"
    status=0
    timeout 5 tail --pid="$game" -f /dev/null || fail "the message box outlived SIG$signal by 5 s"
    wait "$game" || status=$?
    game=''
    ((status == 1)) || fail "the message box's game ended with status $status on SIG$signal"
    box_is_gone() { ! box_is_up; }
    eventually box_is_gone
done

# A refusal made before the window, whose standard error is a pipe that nobody reads any more, still shows its box.
mkfifo "$scratch/unread"
exec {unread}<>"$scratch/unread" {writer}>"$scratch/unread" {unread}<&-
ZANDORO_MESSAGE_BOX='' "$zandoro" --set no.such.setting=1 2>&$writer &
game=$!
exec {writer}>&-
eventually box_is_up
xdotool key --window "$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Zandoro": ().*/\1/p')" Return 2>/dev/null
status=0
wait "$game" || status=$?
game=''
((status == 1)) || fail "with standard error a pipe that nobody reads, the refusal ended with status $status"

# So is every other refusal: a setting, and a data folder that cannot be made.
refuses '^there is no setting no.such.setting$' --set no.such.setting=1 --data-dir "$scratch/spoilt"
touch "$scratch/file"
refuses "^The save cannot be kept in $scratch/file/data: Not a directory.$" --data-dir "$scratch/file/data"
# Nor is a data folder that the player cannot write to played with every save failing, whether its lock file is there
# or not. Root writes anywhere, so there the game runs as another user.
if ((EUID == 0)); then
    mkdir -p "$scratch/nobody" "$scratch/unwritable/locked" "$scratch/unwritable/bare"
    touch "$scratch/unwritable/locked/instance.lock"
    chmod 666 "$scratch/unwritable/locked/instance.lock"
    chown 65534:65534 "$scratch/nobody"
    chmod 755 "$scratch"
    cat >"$scratch/as-nobody" <<END
#!/bin/sh
exec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=$scratch/nobody XDG_CONFIG_HOME=$scratch/nobody \
    XDG_DATA_HOME=$scratch/nobody XDG_CACHE_HOME=$scratch/nobody XDG_RUNTIME_DIR=$scratch/nobody "$zandoro" "\$@"
END
    chmod 755 "$scratch/as-nobody"
    for folder in locked bare; do
        zandoro=$scratch/as-nobody refuses \
            "^The save cannot be kept in $scratch/unwritable/$folder: it cannot be written (Permission denied).$" \
            --data-dir "$scratch/unwritable/$folder"
    done
    chmod 700 "$scratch"
fi
# Nor a save that is a link to what cannot be read at all: a folder, a loop of links, or a file that the player may not
# read. The refusal names the file and why, and the link and what it leads to stay as they were, with nothing set aside.
mkdir -p "$scratch/links/folder/kept/mine.json" "$scratch/links/loop" "$scratch/links/unreadable/kept"
ln -s kept/mine.json "$scratch/links/folder/preferences.json"
ln -s again "$scratch/links/loop/preferences.json"
ln -s preferences.json "$scratch/links/loop/again"
printf '{"ints": {}, "floats": {}, "texts": {}}' >"$scratch/links/unreadable/kept/mine.json"
chmod 000 "$scratch/links/unreadable/kept/mine.json"
ln -s kept/mine.json "$scratch/links/unreadable/preferences.json"
# Each file with where it links to and its size; the lock that the refused game took is left out.
links_now() { find "$scratch/links" ! -name instance.lock -printf '%p %l %s\n' | sort; }
links_before=$(links_now)
refuses "^The save cannot be kept in $scratch/links/folder: preferences.json is a link to \
$scratch/links/folder/kept/mine.json, which is a folder, not a file; the save cannot be read through it.\$" \
    --data-dir "$scratch/links/folder"
refuses "^The save cannot be kept in $scratch/links/loop: preferences.json is a loop of links, which leads to no file" \
    --data-dir "$scratch/links/loop"
unreadable="^The save cannot be kept in $scratch/links/unreadable: preferences.json is a link to \
$scratch/links/unreadable/kept/mine.json, which cannot be read (Permission denied)"
if ((EUID == 0)); then
    chown -R 65534:65534 "$scratch/links/unreadable"
    chmod 755 "$scratch" "$scratch/links"
    zandoro=$scratch/as-nobody refuses "$unreadable" --data-dir "$scratch/links/unreadable"
    chmod 700 "$scratch"
else
    refuses "$unreadable" --data-dir "$scratch/links/unreadable"
fi
[[ $(links_now) == "$links_before" ]] || fail "a refused link was changed: $(diff <(echo "$links_before") <(links_now))"
# The name in the kernel's namespace that keeps a second game out of a folder may be taken by any program: one that is
# not the game, and listens there without a word, keeps no player out.
squatted=$scratch/squatted
mkdir "$squatted"
perl -e 'use Socket; $| = 1; socket(my $name, AF_UNIX, SOCK_STREAM, 0) or die "$!";
    bind($name, pack_sockaddr_un("\0$ARGV[0]")) or die "$!"; listen($name, 5) or die "$!"; print "listening\n"; sleep 120' "zandoro-$(printf %s "$(realpath "$squatted")" | md5sum |
    cut -d' ' -f1)" >"$scratch/squatter" &
squatter=$!
eventually grep -qs listening "$scratch/squatter"
data=$squatted ALSOFT_DRIVERS=none start
logged 'another program holds the name' || fail 'the game did not say that another program holds its name'
stop
kill "$squatter"
wait "$squatter" || true

# Bad content stops the game with the place of the mistake, before it touches the save.
for file in tests/content/broken/*/Splash/Picture.yaml; do
    refuses "^$file$(sed -n '1s/^# Reported as //p' "$file")\$" --overlay "${file%/Splash/Picture.yaml}" \
        --data-dir "$scratch/spoilt"
done
# So does a mistake that only the game's own scene holds, which is built while the splash is up.
mistake=tests/content/broken/game/Scenes/Game/99-Mistake.yaml
refuses "^$mistake$(sed -n '1s/^# Reported as //p' "$mistake")\$" --overlay tests/content/broken/game \
    --data-dir "$scratch/spoilt"
# Nor anything else in its data folder, though the splash showed its questions meanwhile: only the lock that kept other
# games out stays there.
[[ $(ls -A "$scratch/spoilt") == instance.lock ]] ||
    fail "a game with bad content wrote $(ls -A "$scratch/spoilt" | xargs) in its data folder"
# A report longer than a message box can show is written whole to a file in the cache folder, which the box names: a
# game started from the desktop has no standard error to read the rest on.
mkdir -p "$scratch/many/Scenes/Game"
for number in $(seq 10 39); do
    printf -- '- name: Mistake%s\n  rectt: {anchor: stretch}\n' "$number" >"$scratch/many/Scenes/Game/9$number-Mistake.yaml"
done
refuses '910-Mistake.yaml:2: an object has no rectt$' --overlay "$scratch/many" --data-dir "$scratch/spoilt"
report=$(sed -n 's/^message box: … and [0-9]* more lines in \(.*\)\.$/\1/p' "$log")
[[ $report == "$scratch"/* ]] || fail 'the message box named no file in the cache folder for the rest of the report'
(($(grep -c 'an object has no rectt' "$report") == 30)) || fail "the report in $report is not whole"
(($(grep -c '^message box: ' "$log") <= 24)) || fail 'the message box is taller than a screen'

# The shipped game starts, keeps a second one out of its save, is clicked through its splash and quits. Outside the EU
# only the age is asked. With no sound device it plays silently.
TZ=EST5 ALSOFT_DRIVERS=none start
logged 'No sound device; playing silently' || fail 'the game did not say that it plays silently'
log=$scratch/second refuses "$scratch/data" --data-dir "$scratch/data"
# Nor can a second one get in once the folder has been deleted under the first, which makes it again for its save.
rm -rf "$scratch/data"
log=$scratch/second refuses "already running on the save in $scratch/data" --data-dir "$scratch/data"
# Whatever session it was started in.
XDG_RUNTIME_DIR=$scratch/elsewhere log=$scratch/second refuses "already running on the save in $scratch/data" \
    --data-dir "$scratch/data"
eventually gives_age
stop
saved Session:TimeOfExit || fail 'what the game wrote as it quit on SIGTERM was not saved'
logged 'was made again' || fail 'the game did not say that it made its folder again'
# Nor when the folder's parent went with it, and the lock beside the folder too.
data=$scratch/deep/sub/data TZ=EST5 ALSOFT_DRIVERS=none start
eventually gives_age
rm -rf "$scratch/deep"
log=$scratch/second refuses "already running on the save in $scratch/deep/sub/data" --data-dir "$scratch/deep/sub/data"
data=$scratch/deep/sub/data stop
data=$scratch/deep/sub/data saved Session:TimeOfExit || fail 'with its parent deleted too, the quitting save was lost'

# A new player is led by Gramps: his welcome, then the chef, and the first ingredient of the cooking lesson.
TZ=EST5 start
eventually gives_age
reads_on() {
    click_design 640 610
    logged "$1"
}
eventually reads_on 'FirstWave - START BLOCK'
eventually reads_on 'FirstWave - ShowChefTapHand'
eventually clicks_until 790 235 'FirstWave - HideChefTapHand'
eventually reads_on 'Cooking - ShowTapHand'
eventually clicks_until 427 555 'Cooking - HideTapHand'
stop

# Each signal that asks a program to end quits the game through its save, as SIGTERM does, and a broken pipe does not
# end it; nor does the loss of the display, after which the game still saves before it ends. Each run starts on the
# save that the one before handed over last.
handed() { sed -n 's/^info: The save went to the preferences: //p' "$log"; }
reads_last_handed() {
    # The save is read once the first frame is on screen.
    eventually logged '^info: The save was read: '
    [[ $(sed -n 's/^info: The save was read: //p' "$log") == "$last" ]] ||
        fail "the save on the disk is not the last one handed over, $last"
}
# The game hands over a save after the log had this many lines: it quit through its save.
saved_after() { tail -n +$(($1 + 1)) "$log" | grep '^info: The save went to the preferences: ' >/dev/null; }
last=$(handed | tail -1)
for signal in INT HUP USR1 USR2 ALRM PIPE; do
    TZ=EST5 ALSOFT_DRIVERS=none start
    reads_last_handed
    eventually gives_age
    lines=$(wc -l <"$log")
    kill -"$signal" "$game"
    if [[ $signal == PIPE ]]; then
        sleep 1
        kill -0 "$game" 2>/dev/null || fail 'a broken pipe ended the game'
        kill -TERM "$game"
    fi
    wait "$game" || fail "the game ended with status $? on SIG$signal"
    game=''
    saved_after "$lines" || fail "SIG$signal ended the game without its quitting save"
    last=$(handed | tail -1)
done

# Whoever starts the game may hand it signals blocked or ignored, which it takes back before anything else. Started with
# the quit signals blocked, it still quits on SIGTERM through its save, and its refusal's box still ends on one.
cat >"$scratch/blocking" <<END
#!/usr/bin/env perl
use POSIX;
sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGTERM, SIGHUP, SIGINT)) or die;
exec "$(realpath "$zandoro")", @ARGV or die;
END
chmod 755 "$scratch/blocking"
data=$scratch/blocked TZ=EST5 ALSOFT_DRIVERS=none zandoro=$scratch/blocking start
eventually gives_age
lines=$(wc -l <"$log")
kill -TERM "$game"
timeout 10 tail --pid="$game" -f /dev/null || fail 'started with its quit signals blocked, the game outlived SIGTERM by 10 s'
wait "$game" || fail "started with its quit signals blocked, the game ended with status $? on SIGTERM"
game=''
saved_after "$lines" || fail 'started with its quit signals blocked, the game ended without its quitting save'
ZANDORO_MESSAGE_BOX='' "$scratch/blocking" --set no.such.setting=1 2>"$log" &
game=$!
eventually box_is_up
kill -TERM "$game"
timeout 5 tail --pid="$game" -f /dev/null || fail 'started with its quit signals blocked, the message box outlived SIGTERM by 5 s'
status=0
wait "$game" || status=$?
game=''
((status == 1)) || fail "started with its quit signals blocked, the message box's game ended with status $status on SIGTERM"
eventually box_is_gone
# With SIGCHLD ignored the kernel reaps the check of the content before the game can learn its verdict: the game checks
# the content itself, refuses what the check refuses, and remembers no pass of it.
status=0
XDG_CACHE_HOME=$scratch/reaped timeout 60 perl -e '$SIG{CHLD} = "IGNORE"; exec @ARGV or die' "$zandoro" \
    --overlay tests/content/broken/game --data-dir "$scratch/reaped" 2>"$log" || status=$?
((status == 1)) && logged "^$mistake" || fail "with SIGCHLD ignored, broken content ended with status $status"
[[ ! -e $scratch/reaped/zandoro/passed ]] || [[ -z $(ls -A "$scratch/reaped/zandoro/passed") ]] ||
    fail 'with SIGCHLD ignored, content that its check refuses was remembered as passed'
[[ ! -e $scratch/reaped/preferences.json ]] || fail 'with SIGCHLD ignored, a game with bad content wrote its save'
# Relative base folders are ignored, as the rules for them say, by every library the game loads too: the graphics
# driver's cache among them. Nothing is written in the folder that the game was started from.
mkdir "$scratch/started-here"
(
    zandoro=$(realpath "$zandoro")
    cd "$scratch/started-here"
    XDG_CACHE_HOME=rel XDG_DATA_HOME=rel XDG_CONFIG_HOME=rel XDG_STATE_HOME=rel XDG_DATA_DIRS=rel:/usr/share \
        TZ=EST5 ALSOFT_DRIVERS=none data=$scratch/relative start
    eventually gives_age
    stop
)
[[ -z $(ls -A "$scratch/started-here") ]] ||
    fail "with relative base folders, the game wrote $(find "$scratch/started-here" | head -3 | xargs) where it was started"

# Started with standard error closed, as from some desktops, the game keeps that number on nothing: otherwise the
# display's connection takes it, and whatever is written to standard error spoils the connection and hangs the game,
# which a SIGTERM then no longer ends. With its sound device too, whose library writes there.
data=$scratch/closed
TZ=EST5 "$zandoro" --log --data-dir "$data" 2>&- &
game=$!
eventually xdotool search --name '^Zandoro$' >/dev/null
window=$(xdotool search --name '^Zandoro$')
[[ $(readlink "/proc/$game/fd/2") == /dev/null ]] || fail "standard error was $(readlink "/proc/$game/fd/2")"
answers_age() {
    click_design 640 400
    click_design 640 528
    grep -q '"PlayerAge"' "$data/preferences.json" 2>/dev/null
}
eventually answers_age
kill -TERM "$game"
status=0
timeout 10 tail --pid="$game" -f /dev/null || {
    kill -KILL "$game"
    fail 'with standard error closed, the game outlived SIGTERM by 10 s'
}
wait "$game" || status=$?
game=''
((status == 0)) || fail "with standard error closed, the game ended with status $status on SIGTERM"
saved Session:TimeOfExit || fail 'with standard error closed, the game quit without its save'
unset data

# Logging into a pipe whose reader has gone, as when the terminal that started it closes, each line fails to be written;
# the game plays on and still quits through its save on SIGHUP, which the closing terminal sends.
data=$scratch/piped
mkfifo "$scratch/pipe"
cat "$scratch/pipe" >"$log" &
reader=$!
TZ=EST5 ALSOFT_DRIVERS=none "$zandoro" --log --data-dir "$data" 2>"$scratch/pipe" &
game=$!
eventually logged 'The first frame is on screen'
window=$(xdotool search --name '^Zandoro$')
eventually gives_age
kill "$reader"
wait "$reader" || true
click_design 640 610
sleep 0.5
kill -HUP "$game" || fail "the game ended when its log's reader went"
status=0
wait "$game" || status=$?
game=''
((status == 0)) || fail "with the log's reader gone, the game ended with status $status on SIGHUP"
saved Session:TimeOfExit || fail "with the log's reader gone, the game quit without its save"
unset data

# A limit on the size of the files that the game writes, here below what a new game saves, fails its saves, which it
# retries, rather than ending it.
data=$scratch/limited
: >"$log"
# shellcheck disable=SC2094 # the log is written by the reader alone, outside the limit
(
    ulimit -f 4
    TZ=EST5 ALSOFT_DRIVERS=none exec "$zandoro" --log --data-dir "$data"
) 2> >(cat >"$log") &
game=$!
eventually logged 'The first frame is on screen'
window=$(xdotool search --name '^Zandoro$')
eventually gives_age
eventually logged 'The preferences were not saved'
sleep 3
kill -0 "$game" 2>/dev/null || fail 'the limit on the size of a file ended the game'
stop
unset data

TZ=EST5 ALSOFT_DRIVERS=none start
reads_last_handed
eventually gives_age
click_design 640 610
lines=$(wc -l <"$log")
kill "$server"
wait "$server" || true
server=''
status=0
wait "$game" || status=$?
game=''
((status == 1)) || fail "the game ended with status $status when its display was lost"
logged '^message box: The connection to the display was lost. The game was saved before it ended.$' ||
    fail 'the game did not say that its display was lost and it was saved'
saved_after "$lines" || fail 'the game ended without its save when its display was lost'
last=$(handed | tail -1)
start_display
TZ=EST5 ALSOFT_DRIVERS=none start
reads_last_handed
stop

# Nor does a display that goes just after the game was asked to quit, as at the end of a session: whether it goes
# before the quit's save, during it or while the window is taken down, the game ends within moments, on that save.
for delay in 0 0.05 0.1 0.2; do
    TZ=EST5 ALSOFT_DRIVERS=none start
    reads_last_handed
    eventually gives_age
    lines=$(wc -l <"$log")
    kill -TERM "$game"
    sleep "$delay"
    kill "$server"
    timeout 10 tail --pid="$game" -f /dev/null || {
        kill -KILL "$game"
        fail "the game outlived SIGTERM by 10 s when its display went $delay s after it"
    }
    status=0
    wait "$game" || status=$?
    game=''
    wait "$server" || true
    server=''
    # Lost before the save was made, the loss is told, with what was saved.
    ((status == 0)) || { ((status == 1)) && logged 'The game was saved before it ended'; } ||
        fail "the game ended with status $status when its display went $delay s after SIGTERM"
    saved_after "$lines" || fail "the game ended without its save when its display went $delay s after SIGTERM"
    last=$(handed | tail -1)
    start_display
done
TZ=EST5 ALSOFT_DRIVERS=none start
reads_last_handed
stop

# On a disk that is full, the loss of the display keeps what could be saved and does not claim the rest: the player is
# told that the last progress may be lost. Only where a small disk can be mounted.
if mkdir "$scratch/disk" && mount -t tmpfs -o size=4m tmpfs "$scratch/disk" 2>/dev/null; then
    data=$scratch/disk/data
    TZ=EST5 ALSOFT_DRIVERS=none start
    eventually gives_age
    dd if=/dev/zero of="$scratch/disk/filler" bs=4096 2>/dev/null || true
    fails_to_save() {
        click_design 640 610
        logged 'The preferences were not saved'
    }
    eventually fails_to_save
    kill "$server"
    wait "$server" || true
    server=''
    status=0
    wait "$game" || status=$?
    game=''
    umount "$scratch/disk"
    ((status == 1)) || fail "on a full disk, the game ended with status $status when its display was lost"
    ! logged 'was saved before it ended' || fail 'the game claimed a save that the disk had refused'
    logged '^message box: The connection to the display was lost. The latest progress could not be saved' ||
        fail 'the game did not say that its latest progress could not be saved'
    unset data
    start_display
else
    echo 'No small disk could be mounted: the loss of the display on a full disk was not tried.'
fi

# Sets X, Y, WIDTH and HEIGHT, and tells whether the window stands there.
window_is() {
    measure_window
    [[ "$X $Y $WIDTH $HEIGHT" == "$*" ]]
}

# On first start the window opens at the largest size of the design's shape that fits comfortably: five sixths of each
# side of the screen's free area at most, which leaves room for the window's title bar and a panel around it. It
# stands in the middle.
data=$scratch/lamps start --overlay tests/content/window
window_is 112 63 1056 594 || fail "on a screen of 1280 x 720 the window opened at $X, $Y, $WIDTH x $HEIGHT"
# It shows the game's icon, which the desktop puts in its bars and lists.
xprop -id "$window" _NET_WM_ICON | grep '^_NET_WM_ICON(CARDINAL) =[[:space:]]*Icon (128 x 128):' >/dev/null ||
    fail 'the window has no icon'
stop
for screen in '1366x768 115 64 1136 639' '2560x1440 216 121 2128 1197'; do
    read -r size place <<<"$screen"
    restart_display "$size"
    data=$scratch/lamps-$size start --overlay tests/content/window
    window_is $place || fail "on a screen of $size the window opened at $X, $Y, $WIDTH x $HEIGHT"
    stop
done
restart_display 1280x720

# Clicks land where things are drawn, also after a resize; minimised, the game sleeps but can still quit. The window
# cannot be made smaller than every screen stays usable at: 960 x 540.
data=$scratch/lamps start --overlay tests/content/window
xdotool windowsize --sync "$window" 1280 720
xdotool windowmove --sync "$window" 0 0
eventually window_is 0 0 1280 720
eventually pixel_is 240 160 $green
click 240 160
eventually pixel_is 240 160 $blue

xdotool windowsize --sync "$window" 400 300
eventually window_is 0 0 960 540
xdotool windowsize --sync "$window" 960 720
eventually pixel_is 780 510 $green
xdotool windowunmap "$window"
eventually is_asleep
xdotool windowmap "$window"
eventually pixel_is 780 510 $green
click 780 510
eventually pixel_is 780 510 $blue

xdotool windowunmap "$window"
eventually is_asleep
stop

# Full screen, toggled by F11 or Alt+Enter, draws at the screen's own density: each frame is drawn at the window's
# own pixels, not stretched from a smaller one, and the lamp, 100 design pixels wide, is 150 pixels wide and sharp.
restart_display 1920x1080
data=$scratch/large start --overlay tests/content/window
window_is 160 90 1600 900 || fail "on a screen of 1920 x 1080 the window opened at $X, $Y, $WIDTH x $HEIGHT"
xdotool key --window "$window" F11
eventually window_is 0 0 1920 1080
eventually logged '^info: Frames are drawn at 1920 x 1080 pixels, in a window of 1920 x 1080 points$'
for x in 287 432; do
    eventually pixel_is $x 240 $green
done
for x in 283 437; do
    eventually pixel_is $x 240 $blue
done
xdotool key --window "$window" alt+Return
eventually window_is 160 90 1600 900
eventually logged '^info: Frames are drawn at 1600 x 900 pixels, in a window of 1600 x 900 points$'
stop

# The window's size, place and full screen are remembered from one run to the next.
data=$scratch/remembered
TZ=EST5 ALSOFT_DRIVERS=none start
eventually gives_age
xdotool windowsize --sync "$window" 1280 720
xdotool windowmove --sync "$window" 100 60
xdotool key --window "$window" F11
eventually window_is 0 0 1920 1080
stop
TZ=EST5 ALSOFT_DRIVERS=none start
eventually window_is 0 0 1920 1080
# What changes while the splash is up waits for the content to prove sound, as the start's own writes do.
eventually gives_age
xdotool key --window "$window" alt+Return
eventually window_is 100 60 1280 720
stop
TZ=EST5 ALSOFT_DRIVERS=none start
window_is 100 60 1280 720 || fail "the window came back at $X, $Y, $WIDTH x $HEIGHT instead of where it was left"
stop
# The content's check runs in a child of the game, which waits for the first frame to begin; a cache that has no pass of
# the content keeps it from being passed over. Killed before its verdict, it has refused nothing: the game checks its
# content itself, starts again on it and plays.
launch() {
    : >"$log"
    XDG_CACHE_HOME=$scratch/$1 TZ=EST5 ALSOFT_DRIVERS=none "$zandoro" --log --data-dir "$scratch/$1" 2>"$log" &
    game=$!
    eventually has_checker
}
has_checker() { checker=$(pgrep -P "$game"); }
launch unchecked
kill -KILL "$checker"
started_again() { (($(grep -c 'The first frame is on screen' "$log") == 2)); }
eventually started_again
window=$(xdotool search --name '^Zandoro$')
eventually gives_age
stop
logged 'without a verdict (signal 9); the game checks its content itself' || fail 'the lost check was not told'
# Nor has one that cannot begin, here as the kernel refuses to make its process.
: >"$log"
XDG_CACHE_HOME=$scratch/unforked TZ=EST5 ALSOFT_DRIVERS=none strace -o /dev/null -f --seccomp-bpf -e trace=clone \
    -e inject=clone:error=EAGAIN:when=1 "$zandoro" --log --data-dir "$scratch/unforked" 2>"$log" &
tracer=$!
eventually logged 'The first frame is on screen'
window=$(xdotool search --name '^Zandoro$')
eventually gives_age
kill -TERM "$(pgrep -P "$tracer")"
wait "$tracer" || fail "the game that could not fork its check ended with status $? on SIGTERM"
logged 'could not begin: Resource temporarily unavailable; the game checks its content itself' ||
    fail 'the check that could not begin was not told'

# A quit while the start waits for the check waits for its verdict too, and saves what changed meanwhile: here the full
# screen, asked for as soon as the window is there, while the check is held up.
launch held
kill -STOP "$checker"
is_shown() { window=$(xdotool search --onlyvisible --name '^Zandoro$'); }
eventually is_shown
xdotool key --window "$window" F11
kill -TERM "$game"
sleep 1
kill -0 "$game" 2>/dev/null || fail 'the game quit before the check of its content was over'
kill -CONT "$checker"
stop
data=$scratch/held TZ=EST5 ALSOFT_DRIVERS=none start
eventually window_is 0 0 1920 1080
stop

# But a check that has stopped, or hangs, holds the game's end only a few seconds: quit by SIGTERM while the splash
# waits for it, the game ends well, on the save that it started with.
mkdir "$scratch/stopped"
cp "$scratch/held/preferences.json" "$scratch/stopped/"
launch stopped
kill -STOP "$checker"
eventually is_shown
kill -TERM "$game"
timeout 30 tail --pid="$game" -f /dev/null || {
    kill -KILL "$game" "$checker"
    fail 'the game outlived SIGTERM by 30 s while its check was stopped'
}
wait "$game" || fail "the game ended with status $? on SIGTERM while its check was stopped"
game=''
cmp -s "$scratch/held/preferences.json" "$scratch/stopped/preferences.json" ||
    fail 'the game that quit while its check was stopped changed the save'
logged 'had not ended 10 s after the game was asked to quit, so what the game changed' ||
    fail 'the check given up at the quit was not told'
! kill -0 "$checker" 2>/dev/null || fail 'the stopped check outlived its game'
# And one that is still not over long after it began is lost, as one that dies is: the game checks its content itself,
# and plays. The limit bounds that check too, so it leaves room for a busy machine's.
export ZANDORO_CHECK_SECONDS=10
launch overdue
kill -STOP "$checker"
eventually started_again
unset ZANDORO_CHECK_SECONDS
logged 'took longer than 10 s; the game checks its content itself' || fail 'the overdue check was not told'
! kill -0 "$checker" 2>/dev/null || fail 'the overdue check was left behind'
window=$(xdotool search --name '^Zandoro$')
eventually gives_age
stop

# A Ctrl+C in the terminal reaches the whole group, the check too, which hears none of it: the game quits through its
# save once the check's verdict is in, and leaves no process behind. Held up, the check surely hears the signal first;
# and the game is started as from a terminal, not as a script starts a program in the background, which ignores SIGINT.
: >"$log"
XDG_CACHE_HOME=$scratch/grouped TZ=EST5 ALSOFT_DRIVERS=none setsid env --default-signal=INT "$zandoro" --log \
    --data-dir "$scratch/grouped" 2>"$log" &
game=$!
eventually has_checker
kill -STOP "$checker"
eventually logged 'The first frame is on screen'
lines=$(wc -l <"$log")
kill -INT -- -"$game"
sleep 0.5
kill -CONT "$checker"
wait "$game" || fail "the game ended with status $? on a Ctrl+C to its group"
! pgrep -g "$game" >/dev/null || fail "a Ctrl+C to the game's group left $(pgrep -g "$game" | xargs) behind"
game=''
tail -n +$((lines + 1)) "$log" | grep '^info: The preferences reached the disk' >/dev/null ||
    fail 'the game quit on a Ctrl+C to its group without its save'
! logged 'without a verdict' || fail 'a Ctrl+C to the group ended the check'

# Under a window manager, which frames the window: on a laptop's screen the first window stands whole in the work
# area, title bar and all. It opens again where it was moved, each time, though what the display tells of its place
# is not where its frame goes; and full screen is toggled and remembered there too, the window coming back to the same
# place after it.
restart_display 1366x768
start_window_manager
data=$scratch/managed
TZ=EST5 ALSOFT_DRIVERS=none start
measure_window
((WIDTH == 1136 && HEIGHT == 639)) || fail "under a window manager the window opened at $WIDTH x $HEIGHT"
frame_is_in_work_area || fail 'the first window does not stand whole in the work area'
eventually gives_age
xdotool windowmove --sync "$window" 100 50
measure_window
moved="$X $Y $WIDTH $HEIGHT"
stop
for run in 1 2; do
    TZ=EST5 ALSOFT_DRIVERS=none start
    window_is $moved || fail "restart $run put the window at $X, $Y, $WIDTH x $HEIGHT instead of $moved"
    stop
done
TZ=EST5 ALSOFT_DRIVERS=none start
eventually gives_age
xdotool key --window "$window" F11
eventually window_is 0 0 1366 768
eventually logged '^info: Frames are drawn at 1366 x 768 pixels, in a window of 1366 x 768 points$'
stop
TZ=EST5 ALSOFT_DRIVERS=none start
eventually window_is 0 0 1366 768
eventually gives_age
xdotool key --window "$window" alt+Return
eventually window_is $moved
stop
TZ=EST5 ALSOFT_DRIVERS=none start
window_is $moved || fail "after full screen the window came back at $X, $Y, $WIDTH x $HEIGHT instead of $moved"
stop

# Full screen switched through the window manager, from its window menu or a shortcut of the desktop, is followed as
# F11's is: remembered, never taken for the window's own size, and left or filled again by one F11.
full="0 0 1366 768"
remembered_width() { sed -n 's/.*"Window.Width": *\([0-9]*\).*/\1/p' "$data/preferences.json"; }
for row in "add $full $moved" "remove $moved $full"; do
    read -r change X0 Y0 W0 H0 X1 Y1 W1 H1 <<<"$row"
    TZ=EST5 ALSOFT_DRIVERS=none start
    eventually window_is $moved
    eventually gives_age
    if [[ $change == remove ]]; then
        xdotool key --window "$window" F11
        eventually window_is $full
    fi
    wmctrl -i -r "$window" -b "$change,fullscreen"
    eventually window_is $X0 $Y0 $W0 $H0
    stop
    width=$(remembered_width)
    [[ -n $width ]] || fail "after the manager's $change, no width was remembered: $(cat "$data/preferences.json" 2>&1)"
    ((width != 1366)) || fail "after the manager's $change, the screen's width was kept as the window's"
    TZ=EST5 ALSOFT_DRIVERS=none start
    eventually window_is $X0 $Y0 $W0 $H0
    eventually gives_age
    xdotool key --window "$window" F11
    eventually window_is $X1 $Y1 $W1 $H1
    if [[ $change == remove ]]; then
        xdotool key --window "$window" F11
        eventually window_is $moved
    fi
    stop
done

# The manager may tell the window its new size before it sets the window's states: the state is remembered as the
# manager last set it, even when no news of the size follows.
TZ=EST5 ALSOFT_DRIVERS=none start
eventually window_is $moved
eventually gives_age
xdotool key --window "$window" F11
eventually window_is $full
sleep 0.5
xprop -id "$window" -remove _NET_WM_STATE
sleep 0.5
stop
remembered_full() { sed -n 's/.*"Window.FullScreen": *\([0-9]*\).*/\1/p' "$data/preferences.json"; }
(($(remembered_full) == 0)) || fail 'the state that the manager set last was not the one remembered'
TZ=EST5 ALSOFT_DRIVERS=none start
eventually window_is $moved
stop

# A maximised window is maximised again after full screen, and at the next start; given back, it is where it was.
maximized() { xprop -id "$window" _NET_WM_STATE | grep _NET_WM_STATE_MAXIMIZED_VERT >/dev/null; }
TZ=EST5 ALSOFT_DRIVERS=none start
eventually gives_age
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
eventually maximized
sleep 0.5
measure_window
largest="$X $Y $WIDTH $HEIGHT"
xdotool key --window "$window" F11
eventually window_is $full
xdotool key --window "$window" F11
eventually window_is $largest
maximized || fail 'the window was not maximised again after full screen'
stop
TZ=EST5 ALSOFT_DRIVERS=none start
eventually window_is $largest
eventually maximized
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
eventually window_is $moved
stop
TZ=EST5 ALSOFT_DRIVERS=none start
window_is $moved || fail "once no longer maximised, the window came back at $X, $Y, $WIDTH x $HEIGHT instead of $moved"
stop

# A screen with no room for the smallest window is filled from the start, at its own size exactly, and the window that
# the player can leave it for stands whole in the work area, frame and all.
for framing in none openbox; do
    restart_display 800x600
    [[ $framing == none ]] || start_window_manager
    data=$scratch/small-$framing start
    eventually window_is 0 0 800 600
    logged 'the game fills the screen' || fail 'the game did not say why it filled a small screen'
    xdotool key --window "$window" F11
    is_small_window() {
        measure_window
        ((WIDTH == 656 && HEIGHT == 369 && X >= 0 && Y >= 0 && X + WIDTH <= 800 && Y + HEIGHT <= 600))
    }
    eventually is_small_window
    [[ $framing == none ]] || frame_is_in_work_area || fail 'on a small screen the window does not stand in the work area'
    xdotool key --window "$window" F11
    eventually window_is 0 0 800 600
    stop
done
echo 'The window works.'
