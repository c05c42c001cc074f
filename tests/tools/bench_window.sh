#!/usr/bin/env bash
# The bench compares the game's launch with a bare window's only where both drew their first frames at the same size:
# on a screen too small for the size that both are started at, the game opens smaller, and the bench refuses.
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=$1
scratch=$(mktemp -d)
server=''
trap 'kill $server 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
# A server of its own, whose end cannot fail the test as a wrapper's clean-up of its own files now and then did.
Xvfb -displayfd 3 -noreset -screen 0 1024x600x24 3>"$scratch/display" 2>"$scratch/server" &
server=$!
for _ in $(seq 200); do
    [[ -s $scratch/display ]] && break
    sleep 0.05
done
[[ -s $scratch/display ]] || { echo 'FAILED: the display did not start' >&2 && cat "$scratch/server" >&2 && exit 1; }
export DISPLAY=":$(<"$scratch/display")"
unset WAYLAND_DISPLAY
status=0
"$bench" launch >"$scratch/out" 2>"$scratch/log" || status=$?
refused='^The game drew its first frame at 960x540 and the bare window at 1280x720'
if ((status != 1)) || ! grep -q "$refused" "$scratch/log"; then
    echo "FAILED: on a small screen the bench ended with status $status, saying:" >&2
    cat "$scratch/out" "$scratch/log" >&2
    exit 1
fi
! grep -q '^first_frame_ms=' "$scratch/out" || { echo 'FAILED: the bench printed a launch that it compared' >&2 && exit 1; }
echo 'The bench compares launches at one size.'
