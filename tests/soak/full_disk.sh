#!/usr/bin/env bash
# Plays a save far on from a small disk that is full, or nearly so, with a different room left in each round: on a
# tmpfs where one can be mounted, else on the play tool's disk, which fails every write while it is told that it is
# full. Each round plays, is killed, plays, quits, and plays again on the same folder once the disk has room. Every
# start must read a save that the game had handed over before, never damage and never a new game; the analytics file
# must hold whole records only.
#   tests/soak/full_disk.sh ZANDORO_PLAY [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
play=$1 rounds=${2:-8}
readonly diskSize=4m pageSize=4096

scratch=$(mktemp -d)
disk=$scratch/disk
mkdir "$disk"
mounted=false
cleanup() {
    if $mounted; then
        umount "$disk"
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
if mount -t tmpfs -o "size=$diskSize" tmpfs "$disk" 2>/dev/null; then
    mounted=true
fi

# The save far on.
"$play" --data-dir "$scratch/save" - >/dev/null <<'END'
include tests/soak/far_on.play
include tests/play/lib/to_restaurant.play
autoplay 120
END

fail() {
    echo "FAILED: $*" >&2
    cat "$scratch/out" >&2
    exit 1
}

# The log of the last run, without the times.
logged() { sed -E 's/^ *[0-9.]+ //' "$scratch/out"; }

# Each save that a start reads is one that the game had made: the one that the run began with, or one that it handed
# to the preferences since.
reads=0
reads_only_written_saves() {
    local known digest line
    known=$(logged | sed -n 's/^info: The save was read: //p' | head -1)
    while IFS= read -r line; do
        case $line in
        'info: The save went to the preferences: '*) known+=" ${line##*: }" ;;
        'info: The save was read: '*)
            digest=${line##*: }
            [[ " $known " == *" $digest "* ]] || fail "round $1 read a save that the game never wrote: $digest"
            reads=$((reads + 1))
            ;;
        esac
    done < <(logged)
    if logged | grep -q 'cannot be read\|not a list of values\|^fault'; then
        fail "round $1 found damage"
    fi
}

whole_records() {
    local file=$1/analytics.jsonl
    if [[ -f $file ]] && grep -qv '^{"time":.*}$' "$file"; then
        fail "round $2 left half a record in $file"
    fi
}

start=$SECONDS
failures=0
for ((round = 0; round < rounds; ++round)); do
    rm -rf "${disk:?}"/*
    cp -r "$scratch/save" "$disk/save"
    room=$(((round * round) * pageSize))
    full=''
    if $mounted; then
        dd if=/dev/zero of="$disk/filler" bs=$pageSize 2>/dev/null || true
        truncate -s "-$room" "$disk/filler"
    else
        full='service disk full'
    fi
    "$play" --log --data-dir "$disk/save" - >"$scratch/out" 2>&1 <<END || fail "round $round, with $room bytes free"
include tests/play/lib/to_restaurant.play
$full
autoplay 90
kill
expect var Currency:Currency_0_coins > 0
autoplay 60
restart
expect var Currency:Currency_0_coins > 0
END
    failures=$((failures + $(grep -c 'The preferences were not saved' "$scratch/out" || true)))
    reads_only_written_saves "$round"
    whole_records "$disk/save" "$round"

    # With room again, the game goes on from what it had saved, and saves again.
    rm -f "$disk/filler"
    "$play" --log --data-dir "$disk/save" - >"$scratch/out" 2>&1 <<END || fail "round $round, once there was room"
expect var Currency:Currency_0_coins > 0
include tests/play/lib/to_restaurant.play
autoplay 30
restart
expect not log The preferences were not saved
END
    reads_only_written_saves "$round"
    whole_records "$disk/save" "$round"
done
((reads >= 3 * rounds)) || fail "only $reads starts were seen"
where=$($mounted && echo "a tmpfs of $diskSize" || echo "the play tool's full disk")
echo "$rounds rounds on $where in $((SECONDS - start)) s; $failures writes of the preferences failed, and each of" \
    "$reads starts read a save that had been written."
