# shellcheck shell=bash disable=SC2034,SC2154 # $zandoro comes from the script, and $window goes to it
# Sourced by the tests that play the real program, whose path is in $zandoro, in a real window under Xvfb. Gives them a
# scratch folder as their home, and stops the game and the server on the way out.
scratch=$(mktemp -d)
log=$scratch/log
server='' game='' manager=''
trap 'kill $game $manager $server 2>/dev/null || true; wait; umount "$scratch/disk" 2>/dev/null || true; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch XDG_CACHE_HOME=$scratch XDG_RUNTIME_DIR=$scratch
# A refusal prints the words of its message box instead of waiting for a player to close it.
export ZANDORO_MESSAGE_BOX=print

# The screen's size, which start_display can change.
width=1280 height=720

fail() {
    echo "FAILED: $1" >&2
    cat "$log" >&2
    exit 1
}

eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "it never came true that: $* (line ${BASH_LINENO[0]}${X:+; the window was last at $X, $Y, $WIDTH x $HEIGHT})"
        [[ -z $game ]] || kill -0 "$game" 2>/dev/null || fail 'the game has ended'
        sleep 0.05
    done
}

logged() { grep -q -e "$1" "$log"; }

# start_display [WIDTHxHEIGHT]
start_display() {
    if (($# > 0)); then
        width=${1%x*} height=${1#*x}
    fi
    : >"$scratch/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${width}x${height}x24" -fbdir "$scratch" 3>"$scratch/display" 2>"$log" &
    server=$!
    eventually test -s "$scratch/display"
    DISPLAY=":$(<"$scratch/display")"
    export DISPLAY
}

# restart_display WIDTHxHEIGHT: a new screen of that size in place of the one there is, with no window manager.
restart_display() {
    kill $manager "$server"
    wait $manager "$server" || true
    manager=''
    start_display "$1"
}

# Starts a window manager that frames windows with a title bar, and waits until it manages the screen.
start_window_manager() {
    openbox --sm-disable >"$scratch/manager" 2>&1 &
    manager=$!
    manages() { xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id' >/dev/null; }
    eventually manages
}

# Whether the window, its frame included, stands inside the work area of the screen.
frame_is_in_work_area() {
    local left right top bottom area x y
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r -a area < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
    x=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
    measure_window
    ((x - left >= area[0] && y - top >= area[1] && x + WIDTH + right <= area[0] + area[2] &&
        y + HEIGHT + bottom <= area[1] + area[3]))
}

click() { xdotool mousemove "$1" "$2" click 1; }

# Sets X, Y, WIDTH and HEIGHT to the window's place and size.
measure_window() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# Clicks a point of the design's 1280 x 720 in the window, which has the design's shape.
click_design() {
    measure_window
    click $((X + $1 * WIDTH / 1280)) $((Y + $2 * HEIGHT / 720))
}

# Clicks the age gate's slider and its button, and tells whether the game behind it has started.
gives_age() {
    click_design 640 400
    click_design 640 528
    logged 'Analytics initialized'
}

start() {
    : >"$log"
    "$zandoro" --log --data-dir "${data:-$scratch/data}" "$@" 2>"$log" &
    game=$!
    eventually logged 'The first frame is on screen'
    window=$(xdotool search --name '^Zandoro$')
}

stop() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $? on SIGTERM"
    game=''
    if logged '^fault'; then
        fail 'there was a fault'
    fi
}
