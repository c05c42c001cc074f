#!/usr/bin/env bash
# The content check, copied out of its build, must say what it cannot find and exit 1, never abort: alone in a folder,
# and in what looks like a build in a repository whose content is empty, and that has no sources. So must the game,
# alone in a folder, before it looks for a display.
#   tests/tools/check_placement.sh ZANDORO_CHECK ZANDORO
set -uo pipefail
cd "$(dirname "$0")/../.."
check=$(realpath "$1") game=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

expect() {
    local message=$1 result=0 report
    shift
    report=$("$@" 2>&1) || result=$?
    if ((result != 1)) || ! grep -q "$message" <<<"$report"; then
        printf 'Expected status 1 and "%s", got status %d and\n%s\n' "$message" "$result" "$report" >&2
        status=1
    fi
}

mkdir "$scratch/alone"
cp "$check" "$scratch/alone/"
expect '^There is no content at ' "$scratch/alone/zandoro-check"
cp "$game" "$scratch/alone/"
expect '^There is no content at .*: the game runs from' env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/alone/zandoro"

build=$(realpath --relative-to=. "$(dirname "$check")")
if [[ $build != ..* ]]; then
    mkdir -p "$scratch/tree/$build" "$scratch/tree/content"
    cp "$check" "$scratch/tree/$build/"
    # The names in the code were gathered as the check was built, so it needs no sources: it checks what it finds.
    expect '^the content has no settings.yaml$' "$scratch/tree/$build/zandoro-check"
fi
exit $status
