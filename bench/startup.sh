#!/usr/bin/env bash
# Start-up time and peak memory of the real game in a window under Xvfb,
# software renderer: `krugl --quit-after-frames 1` launches, presents its
# first frame and exits (its save point at quitting included). Prints the
# median wall time of 20 launches on a landscape and on a portrait screen,
# and the peak RSS from /usr/bin/time -v.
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
servers=()
trap 'rm -rf "$data"; [ ${#servers[@]} -gt 0 ] && kill "${servers[@]}" 2>/dev/null' EXIT

# The median of 20 launches on a screen of the given size. A landscape
# desktop opens the game's default window; a portrait one a window of the
# screen's size, whose first frame takes longer to send.
launches() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 "$1" -nolisten tcp 2>/dev/null)
    servers+=($!)
    local display
    read -r display <&3
    export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
    "$bin" --data-dir "$data" --quit-after-frames 1 >/dev/null 2>&1  # the first run creates the save
    local times=()
    for _ in $(seq 20); do
        local start=$(date +%s%N)
        "$bin" --data-dir "$data" --quit-after-frames 1 >/dev/null 2>&1
        times+=($(( ($(date +%s%N) - start) / 1000 )))
    done
    local median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 10p)
    echo "launch to first frame and exit, $1 screen: median $((median / 1000)).$(( (median % 1000) / 100 )) ms over 20 runs"
}

launches 1920x1080x24
rss=$(/usr/bin/time -v "$bin" --data-dir "$data" --quit-after-frames 1 2>&1 >/dev/null |
      awk -F': ' '/Maximum resident/ {print $2}')
launches 1080x1920x24
echo "peak RSS (default window): $((rss / 1024)) MB ($rss kB)"
