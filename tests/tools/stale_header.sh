#!/usr/bin/env bash
# A system update changes a header and keeps the file time that its package gave it. A build that goes on from before
# must build again what was made from it, or the compiler refuses the precompiled header as stale.
set -euo pipefail
cd "$(dirname "$0")/../.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=$scratch/log source=$scratch/source build=$scratch/build
header=$scratch/include/answer.h

fail() {
    echo "FAILED: $1" >&2
    cat "$log" >&2
    exit 1
}

# packaged TEXT: the header as a package leaves it, always with the same file time.
packaged() {
    printf '#pragma once\n%sinline int Answer() { return 42; }\n' "$1" >"$header"
    touch -d '2024-01-01 00:00' "$header"
}

builds() {
    tools/forget-stale-builds "$build" 2>>"$log" && ninja -C "$build" >>"$log" 2>&1 && "$build/answer"
}

mkdir "$scratch/include"
cp -r tests/tools/stale_header "$source"
packaged ''
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DZANDORO_SOURCE="$PWD" \
    -DHEADERS="$scratch/include" >"$log" 2>&1 || fail 'the fixture does not configure'
builds || fail 'the fixture does not build'

# The update, then an edit of the program: ninja alone compiles it against the old precompiled header, and fails.
packaged '// Updated
'
echo '// Edited' >>"$source/main.cpp"
if ninja -C "$build" >"$log" 2>&1; then
    fail 'ninja alone took the precompiled header of the old header'
fi
grep -q 'modified since the precompiled header' "$log" || fail 'the compiler did not refuse the precompiled header'
: >"$log"
builds || fail 'the build did not notice the changed header'
grep -q 'a system header that they include has changed' "$log" || fail 'the build did not say what it builds again'

# Once built again, nothing more is.
tools/forget-stale-builds "$build" 2>"$log"
[[ ! -s $log ]] || fail 'the check went on finding files to build again'
ninja -C "$build" -n >"$log" 2>&1
grep -q 'no work to do' "$log" || fail 'the build went on building'
echo 'A changed system header is noticed.'
