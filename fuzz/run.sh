#!/usr/bin/env bash
# Builds the save file reader's fuzz target with Debian's clang and runs it
# for FUZZ_SECONDS (30 by default), starting from a freshly written save
# file and the corpus of earlier runs in build/fuzz/corpus. Exits non-zero
# when the fuzzer finds a crash; the input that crashed is left in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages "${TEST_PACKAGES[@]}"

out=build/fuzz
mkdir -p "$out/corpus"
sources=(src/state/SaveFormat.cpp src/state/SaveFormat.h src/state/Data.h src/state/DataMembers.h)
flags=(-std=c++20 -O1 -g -Wall -Wextra -Werror -ffp-contract=off -I src)

# stale TARGET SOURCE...: whether TARGET is missing or older than a source.
stale() {
    local target=$1
    shift
    [ ! -f "$target" ] || [ -n "$(find "$@" -newer "$target")" ]
}

if stale "$out/save_fuzz" fuzz/save_fuzz.cpp "${sources[@]}"; then
    clang++ "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        fuzz/save_fuzz.cpp src/state/SaveFormat.cpp -o "$out/save_fuzz"
fi
if stale "$out/make_seed" fuzz/make_seed.cpp "${sources[@]}"; then
    clang++ "${flags[@]}" fuzz/make_seed.cpp src/state/SaveFormat.cpp -o "$out/make_seed"
fi
"$out/make_seed" "$out/corpus/seed.dat"

if ! "$out/save_fuzz" -max_total_time="${FUZZ_SECONDS:-30}" -max_len=2048 -dict=fuzz/nrbf.dict \
        -artifact_prefix="$out/" "$out/corpus" >"$out/fuzz.log" 2>&1; then
    tail -n 40 "$out/fuzz.log"
    echo "The save file fuzzer found a crash: $out/fuzz.log" >&2
    exit 1
fi
echo "Save file fuzzer: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$out/fuzz.log"), no crash"
