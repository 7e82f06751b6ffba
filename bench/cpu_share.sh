#!/usr/bin/env bash
# The desktop game's share of one core over 20 s under Xvfb (1920x1080,
# no GPU, so the software path): the still main menu and the first battle,
# each as it runs and with --always-draw (every frame drawn and presented,
# as before frames that look as the last were skipped), the battle full
# screen on a 1080x1920 display, beside a bare SDL2 program
# (bench/floor.c) in a window of the same size that presents nothing, a
# 540x960 frame as it is, or one stretched with SDL_SoftStretchLinear.
#   bench/cpu_share.sh [path/to/krugl]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages xvfb time xdotool gcc pkg-config libsdl2-dev
bin=${1:-}
if [ -z "$bin" ]; then
    BUILD_TARGETS=(krugl)
    build_tree build/release -DCMAKE_BUILD_TYPE=Release -DKRUGL_BENCH=OFF
    bin=build/release/krugl
fi
seconds=20
frames=$((seconds * 60))

work=$(mktemp -d)
trap 'rm -rf "$work"; kill ${xvfb:-} ${portrait:-} 2>/dev/null' EXIT
cc -O2 -o "$work/floor" bench/floor.c $(pkg-config --cflags --libs sdl2)
exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r display <&3
exec 4< <(Xvfb -displayfd 1 -screen 0 1080x1920x24 -nolisten tcp 2>/dev/null)
portrait=$!
read -r portraitDisplay <&4
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy

# A player who has played once opens on the menu. A new one with the story
# told opens in the first battle, whose greeting Return closes.
"$bin" --headless --data-dir "$work/menu" --script <(printf 'frames 2\n') >/dev/null
"$bin" --headless --data-dir "$work/battle" --script <(printf '%s\n' 'frames 1' \
    'setpref AllMonologuesDone int 1' 'setpref AllTutorialMonologueEventsDone int 1' \
    'setpref PlayerLateMonologue_0 int 1' 'setpref PlayerLateMonologue_1 int 1' \
    'setpref PlayerMonologue_2 int 2' 'setpref CrooglsAndLgoorkSpeach int 1' \
    'setpref FirstGameStart int 0' 'frames 1') >/dev/null
rm -f "$work"/battle/Game.dat*
# The pictures are rasterised once, outside the measurements.
cp -r "$work/battle" "$work/warm"
"$bin" --data-dir "$work/warm" --quit-after-frames 2 >/dev/null 2>&1
cp -r "$work/warm/raster-cache" "$work/battle/"
"$bin" --data-dir "$work/menu" --quit-after-frames 2 >/dev/null 2>&1

# share LABEL COMMAND...: the command's CPU time over its wall time.
share() {
    local label=$1
    shift
    /usr/bin/time -f '%U %S %e' -o "$work/time" "$@" >/dev/null 2>&1
    awk -v label="$label" '{printf "%-38s %5.1f %%\n", label, ($1 + $2) * 100 / $3}' "$work/time"
}
# battle LABEL [FLAG]: the first battle from its start; with FULL set,
# full screen (F11) on the portrait display.
battle() {
    rm -rf "$work/play" && cp -r "$work/battle" "$work/play"
    local keys=(key Return)
    [ -n "${FULL:-}" ] && keys=(key F11 sleep 0.5 key Return)
    (sleep 1.5 && xdotool mousemove 300 500 "${keys[@]}") &
    local greeting=$!
    share "$1" "$bin" --data-dir "$work/play" --quit-after-frames "$frames" ${2:+"$2"}
    wait "$greeting"
}

echo "CPU share of one core over $seconds s:"
share "bare SDL2, presents nothing" "$work/floor" none "$seconds"
share "bare SDL2, 540x960 copy" "$work/floor" copy "$seconds"
share "bare SDL2, SDL_SoftStretchLinear" "$work/floor" stretch "$seconds"
share "still menu, every frame drawn" "$bin" --data-dir "$work/menu" --quit-after-frames "$frames" --always-draw
share "still menu" "$bin" --data-dir "$work/menu" --quit-after-frames "$frames"
battle "battle, every frame drawn" --always-draw
battle "battle"
DISPLAY=":$portraitDisplay" FULL=1 battle "battle full screen 1080x1920"
