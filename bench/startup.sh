#!/usr/bin/env bash
# Start-up time and peak memory of the real game in a window under Xvfb,
# software renderer: `krugl --quit-after-frames 1` launches, presents its
# first frame and exits. Prints the median wall time of 20 launches and the
# peak RSS from /usr/bin/time -v.
#   bench/startup.sh [path/to/krugl]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages xvfb time
bin=${1:-}
if [ -z "$bin" ]; then
    BUILD_TARGETS=(krugl)
    build_tree build/release -DCMAKE_BUILD_TYPE=Release -DKRUGL_BENCH=OFF
    bin=build/release/krugl
fi

data=$(mktemp -d)
trap 'rm -rf "$data"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT
exec 3< <(Xvfb -displayfd 1 -screen 0 1080x1920x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r display <&3
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy

"$bin" --data-dir "$data" --quit-after-frames 1 >/dev/null 2>&1  # first run creates the save
times=()
for _ in $(seq 20); do
    start=$(date +%s%N)
    "$bin" --data-dir "$data" --quit-after-frames 1 >/dev/null 2>&1
    times+=($(( ($(date +%s%N) - start) / 1000 )))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 10p)
rss=$(/usr/bin/time -v "$bin" --data-dir "$data" --quit-after-frames 1 2>&1 >/dev/null |
      awk -F': ' '/Maximum resident/ {print $2}')
echo "launch to first frame and exit: median $((median / 1000)).$(( (median % 1000) / 100 )) ms over 20 runs"
echo "peak RSS: $((rss / 1024)) MB ($rss kB)"
