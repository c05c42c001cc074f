#!/usr/bin/env bash
# Plays a save far on from a small disk that is full, or nearly so, with a different room left in each round: on a
# tmpfs where one can be mounted, else on the play tool's disk, which fails every write while it is told that it is
# full. Each round plays, is killed, plays, quits, and plays again on the same folder once the disk has room. Every
# start must read the save that last reached the disk, never an older one, never damage and never a new game; the
# analytics file must hold whole records only.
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

# Each start reads the save that last reached the disk: the one that the run began with, until a write of the
# preferences gets through, then the one that it held. One handed over but never written, or written before a later
# write, would be a save lost or a game gone back. Carried from one run to the next on the same folder.
reads=0
on_disk=''
reads_the_last_written_save() {
    local line digest
    while IFS= read -r line; do
        case $line in
        'info: The preferences reached the disk, CollectionN at '*) on_disk=${line##* } ;;
        'info: The save was read: '*)
            digest=${line##*: }
            [[ -z $on_disk || $digest == "$on_disk" ]] ||
                fail "round $1 read $digest, not the save that last reached the disk, $on_disk"
            on_disk=$digest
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
    on_disk=''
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
    reads_the_last_written_save "$round"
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
    reads_the_last_written_save "$round"
    whole_records "$disk/save" "$round"
done
((reads >= 3 * rounds)) || fail "only $reads starts were seen"
where=$($mounted && echo "a tmpfs of $diskSize" || echo "the play tool's full disk")
echo "$rounds rounds on $where in $((SECONDS - start)) s; $failures writes of the preferences failed, and each of" \
    "$reads starts read the save that had last been written."
