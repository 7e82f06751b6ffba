#!/usr/bin/env bash
# Start-up time and peak memory of the real game in a window under Xvfb,
# software renderer: `krugl --quit-after-frames 1` launches, presents its
# first frame and exits (its save point at quitting included). Prints, over
# 20 launches on a landscape and on a portrait screen, the median wall time
# from the launch to the first frame on the screen (told by
# bench/first_present.c, preloaded) and to the exit, and the peak RSS from
# /usr/bin/time -v.
#   bench/startup.sh [path/to/krugl]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages xvfb time gcc pkg-config libsdl2-dev
bin=${1:-}
if [ -z "$bin" ]; then
    BUILD_TARGETS=(krugl)
    build_tree build/release -DCMAKE_BUILD_TYPE=Release -DKRUGL_BENCH=OFF
    bin=build/release/krugl
fi

data=$(mktemp -d)
servers=()
trap 'rm -rf "$data"; [ ${#servers[@]} -gt 0 ] && kill "${servers[@]}" 2>/dev/null' EXIT
cc -O2 -shared -fPIC -o "$data/first_present.so" bench/first_present.c $(pkg-config --cflags sdl2) -ldl
export KRUGL_FIRST_PRESENT_FILE="$data/first-present"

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
    local shown=() exits=()
    for _ in $(seq 20); do
        rm -f "$KRUGL_FIRST_PRESENT_FILE"
        local start=$(date +%s%N)
        LD_PRELOAD="$data/first_present.so" "$bin" --data-dir "$data" --quit-after-frames 1 >/dev/null 2>&1
        exits+=($(( ($(date +%s%N) - start) / 1000 )))
        shown+=($(( ($(cat "$KRUGL_FIRST_PRESENT_FILE") - start) / 1000 )))
    done
    echo "$1 screen, median of 20 launches: first frame shown $(median "${shown[@]}") ms, exit $(median "${exits[@]}") ms"
}

# The median of 20 times in microseconds, in milliseconds.
median() {
    local m=$(printf '%s\n' "$@" | sort -n | sed -n 10p)
    echo "$((m / 1000)).$(( (m % 1000) / 100 ))"
}

launches 1920x1080x24
rss=$(/usr/bin/time -v "$bin" --data-dir "$data" --quit-after-frames 1 2>&1 >/dev/null |
      awk -F': ' '/Maximum resident/ {print $2}')
launches 1080x1920x24
echo "peak RSS (default window): $((rss / 1024)) MB ($rss kB)"
