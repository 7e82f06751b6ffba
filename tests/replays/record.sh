#!/bin/sh
# Records NAME.krec from the driver script NAME.txt and writes the state its
# replay ends in as NAME.expected.json: tests/replays/record.sh NAME [KRUGL]
set -eu
name=$1
krugl=${2:-build/release/krugl}
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$krugl" --headless --seed 7 --data-dir "$data/play" --script "$here/$name.txt" --record "$here/$name.krec" >/dev/null
"$krugl" --headless --replay "$here/$name.krec" >"$here/$name.expected.json"
