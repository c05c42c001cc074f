#!/usr/bin/env bash
# Each fixture under tests/content/broken/ spoils one file of the splash, whose first line tells how the mistake is to
# be reported. The content check must report it so, and fail without crashing.
set -uo pipefail
cd "$(dirname "$0")/../.."
check=$1
status=0
for file in tests/content/broken/*/Splash/Picture.yaml; do
    fixture=${file%/Splash/Picture.yaml}
    expected=$file$(sed -n '1s/^# Reported as //p' "$file")
    report=$("$check" --overlay "$fixture" 2>&1)
    result=$?
    if ((result != 1)) || ! grep -qxF "$expected" <<<"$report"; then
        printf 'With %s, expected status 1 and the line\n  %s\ngot status %d and\n%s\n' "$fixture" "$expected" \
            "$result" "$report" >&2
        status=1
    fi
done
exit $status
