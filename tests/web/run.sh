#!/usr/bin/env bash
# The browser build's page test: rebuilds build/web when emscripten is here,
# serves it on a free local port and plays it in headless Chromium through
# playwright-core (installed once under build/web-test). Prints why when it
# cannot run, and exits 0 then.
#   tests/web/run.sh [SCREENSHOT.png]
set -euo pipefail
cd "$(dirname "$0")/../.."
WEB=build/web
TOOLS=build/web-test
CHROMIUM=/usr/bin/chromium
skip() {
    echo "Browser test skipped: $1"
    exit 0
}
[ -x "$CHROMIUM" ] || skip "no Chromium ($CHROMIUM; apt-get install chromium)"
[ -f "$WEB/CMakeCache.txt" ] || skip "no browser build (./web makes it)"
if command -v emcc >/dev/null; then
    NODE_PATH=/usr/share/nodejs cmake --build "$WEB" -j"$(nproc)" >"$TOOLS.build.log" 2>&1 ||
        { tail -n 30 "$TOOLS.build.log"; echo "The browser build failed" >&2; exit 1; }
fi
[ -f "$WEB/krugl.wasm" ] || skip "the browser build has no krugl.wasm"
command -v npm >/dev/null || skip "no npm to install playwright-core"
if [ ! -d "$TOOLS/node_modules/playwright-core" ]; then
    mkdir -p "$TOOLS"
    (cd "$TOOLS" && npm install --no-audit --no-fund --no-save playwright-core >npm.log 2>&1) ||
        skip "npm could not install playwright-core (see $TOOLS/npm.log)"
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$WEB" >"$TOOLS/http.log" 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
    sleep 0.1
done
echo "Browser test: $WEB in headless Chromium"
node tests/web/page_test.js "http://127.0.0.1:$port/index.html" "$PWD/$TOOLS/node_modules/playwright-core" \
    "$CHROMIUM" "${1:-}"
