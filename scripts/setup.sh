#!/usr/bin/env bash
# Shared set-up of ./play and ./test: installs the missing Debian packages,
# then configures and builds one build folder. Fast when nothing changed.
set -euo pipefail

# ensure_packages PKG...: installs whichever of them are missing.
ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/tmp/krugl-apt.log 2>&1; then
        "${sudo[@]}" apt-get update -q >>/tmp/krugl-apt.log 2>&1
        "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >>/tmp/krugl-apt.log 2>&1 ||
            { tail -n 20 /tmp/krugl-apt.log; echo "apt-get could not install: ${missing[*]}" >&2; exit 1; }
    fi
}

GAME_PACKAGES=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
               libsqlite3-dev libgtest-dev libbenchmark-dev)
# Only ./test needs these: clang with libFuzzer for fuzz/run.sh, a
# session bus with its monitor and gdbus for the desktop reminders' test,
# and dpkg-shlibdeps for the package's test.
TEST_PACKAGES=(clang libclang-rt-14-dev dbus-daemon dbus-bin libglib2.0-bin dpkg-dev)

# show_progress DIR: reads DIR's build output and shows how far it is: on
# a terminal one line rewritten in place, elsewhere a line at each quarter.
# Nothing when there was nothing to build.
show_progress() {
    local dir=$1 line percent step=25 shown=-1
    local compiling='^\[ *([0-9]+)%\] (Building|Linking)'
    [ -t 1 ] && step=1
    while IFS= read -r line; do
        [[ $line =~ $compiling ]] || continue
        percent=${BASH_REMATCH[1]}
        ((percent / step > shown)) || continue
        shown=$((percent / step))
        if [ -t 1 ]; then
            printf '\rBuilding %s: %d%%' "$dir" "$percent"
        else
            printf 'Building %s: %d%%\n' "$dir" "$percent"
        fi
    done
    if [ -t 1 ] && ((shown >= 0)); then echo; fi
}

# build_tree DIR [cmake options...]: configures once, then builds
# BUILD_TARGETS. Shows the build's percentage, and the compiler's output
# only when the build fails; all of it is kept in DIR/build.log.
build_tree() {
    local dir=$1
    shift
    mkdir -p "$dir"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        echo "Configuring $dir"
        cmake -S . -B "$dir" "$@" >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; exit 1; }
    fi
    cmake --build "$dir" -j"$(nproc)" --target "${BUILD_TARGETS[@]}" 2>&1 | tee "$dir/build.log" | show_progress "$dir" ||
        { grep -v -E '^\[ *[0-9]+%\]' "$dir/build.log" | tail -n 60; echo "Build failed: $dir/build.log" >&2; exit 1; }
}
