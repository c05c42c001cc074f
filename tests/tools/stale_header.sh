#!/usr/bin/env bash
# A system update changes a header and keeps the file time that its package gave it. The build that `./run` does must
# build again what was made from it, or the program goes on with the old header's code from the precompiled header, or
# the compiler refuses that header as stale. The fixture is built as the checked preset builds the game, with a
# precompiled header, in a folder of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=$scratch/log source=$scratch/source build=$scratch/build
header=$scratch/include/answer.h

fail() {
    echo "FAILED: $1" >&2
    cat "$log" >&2
    exit 1
}

# packaged VALUE: the header as a package leaves it, always with the same file time.
packaged() {
    printf '#pragma once\ninline int Answer() { return %s; }\n' "$1" >"$header"
    touch -d '2024-01-01 00:00' "$header"
}

# answers VALUE: whether the program, built by ninja alone or as `./run` builds, prints that.
answers() { [[ $("$build/answer") == "$1" ]]; }
run_builds() { ZANDORO_JOBS=2 tools/build "$build" >>"$log" 2>&1; }

mkdir "$scratch/include"
cp -r tests/tools/stale_header "$source"
cp CMakePresets.json "$source"
packaged 42
(cd "$source" && cmake --preset checked -B "$build" -DZANDORO_SOURCE="$root" -DHEADERS="$scratch/include") \
    >"$log" 2>&1 || fail 'the fixture does not configure'
grep -q -- '-fsanitize=address' "$build/CMakeCache.txt" || fail 'the fixture is not built as the checked preset'
run_builds && answers 42 || fail 'the fixture does not build'
[[ -n $(find "$build" -name '*.pch') ]] || fail 'the fixture has no precompiled header'

# Each update, then the build: ninja alone sees nothing to do, and the program keeps the old header's answer.
while read -r value what; do
    old=$("$build/answer")
    packaged "$value"
    : >"$log"
    ninja -C "$build" >"$log" 2>&1 && answers "$old" || fail "ninja alone did more than keep $old when $what"
    run_builds || fail "the build failed when $what"
    answers "$value" || fail "when $what, the program answered $("$build/answer") instead of $value"
    grep -q 'a system header that they include has changed' "$log" ||
        fail "the build did not say what it builds again when $what"
done <<'END'
420 the header's size changes
430 only its content changes, at the same size
END

# An edit of the program after an update that ninja alone misses: the compiler refuses the precompiled header.
packaged 4200
echo '// Edited' >>"$source/main.cpp"
if ninja -C "$build" >"$log" 2>&1; then
    fail 'ninja alone took the precompiled header of the old header'
fi
grep -q 'modified since the precompiled header' "$log" || fail 'the compiler did not refuse the precompiled header'
: >"$log"
run_builds && answers 4200 || fail 'the build did not notice the changed header'

# Once built again, nothing more is.
tools/forget-stale-builds "$build" 2>"$log"
[[ ! -s $log ]] || fail 'the check went on finding files to build again'
ninja -C "$build" -n >"$log" 2>&1
grep -q 'no work to do' "$log" || fail 'the build went on building'
echo 'A changed system header is noticed.'
