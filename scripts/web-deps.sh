#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly, each from its
# Debian source package, into build/web-deps/prefix. Only Debian's archive
# is reached: the sources come through apt-get with a private list of the
# source repositories (the machine's apt configuration stays as it is), and
# emscripten's own ports, which fetch from elsewhere, are never used.
# A second run finds the prefix built and returns at once.
#   scripts/web-deps.sh [ROOT]   (ROOT defaults to build/web-deps)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(realpath -m "${1:-build/web-deps}")
PREFIX=$ROOT/prefix
SOURCES=$ROOT/sources
export NODE_PATH=/usr/share/nodejs
# Everything a library needs is in the prefix; nothing from the host.
export PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig
unset PKG_CONFIG_PATH

# Debian's source packages of the libraries the game links.
PACKAGES=(sqlite3 freetype libsdl2 libsdl2-ttf libsdl2-image)

[ -f "$PREFIX/.complete" ] && exit 0
mkdir -p "$ROOT/apt/lists/partial" "$ROOT/apt/cache/archives/partial" "$SOURCES" "$PREFIX"

APT_OPTIONS=(
    -o Dir::Etc::SourceList="$ROOT/apt/sources.list"
    -o Dir::Etc::SourceParts=-
    -o Dir::State::Lists="$ROOT/apt/lists"
    -o Dir::Cache="$ROOT/apt/cache"
    -o APT::Sandbox::User=root
)

fetch_sources() {
    cat >"$ROOT/apt/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LIST
    apt-get "${APT_OPTIONS[@]}" -q update >"$ROOT/apt.log" 2>&1 || { tail -n 20 "$ROOT/apt.log"; exit 1; }
    local pkg
    for pkg in "${PACKAGES[@]}"; do
        compgen -G "$SOURCES/$pkg-[0-9]*/" >/dev/null && continue
        echo "Fetching the Debian source of $pkg"
        (cd "$SOURCES" && apt-get "${APT_OPTIONS[@]}" -q source "$pkg" >>"$ROOT/apt.log" 2>&1) ||
            { tail -n 20 "$ROOT/apt.log"; echo "apt-get source $pkg failed" >&2; exit 1; }
    done
}

# source_dir PKG: the unpacked tree of a source package.
source_dir() { compgen -G "$SOURCES/$1-[0-9]*/" | head -n 1; }

# cmake_build PKG [cmake options...]: a static library into the prefix.
cmake_build() {
    local pkg=$1 src
    shift
    src=$(source_dir "$pkg")
    echo "Building $pkg for WebAssembly"
    local build=$ROOT/build/$pkg
    rm -rf "$build"
    emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        "$@" >"$ROOT/$pkg.log" 2>&1 &&
        cmake --build "$build" -j"$(nproc)" >>"$ROOT/$pkg.log" 2>&1 &&
        cmake --install "$build" >>"$ROOT/$pkg.log" 2>&1 ||
        { tail -n 30 "$ROOT/$pkg.log"; echo "Building $pkg failed: $ROOT/$pkg.log" >&2; exit 1; }
}

# SQLite's tree makes its single-file amalgamation with tclsh; that file is
# compiled alone. No threads and no write-ahead log in a browser (it needs
# shared memory), so the store keeps a rollback journal there.
build_sqlite() {
    local src build=$ROOT/build/sqlite3
    src=$(source_dir sqlite3)
    echo "Building sqlite3 for WebAssembly"
    rm -rf "$build" && mkdir -p "$build"
    (cd "$build" && "$src/configure" --disable-tcl >"$ROOT/sqlite3.log" 2>&1 && make sqlite3.c >>"$ROOT/sqlite3.log" 2>&1) ||
        { tail -n 30 "$ROOT/sqlite3.log"; exit 1; }
    emcc -O2 -c "$build/sqlite3.c" -o "$build/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL \
        -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 >>"$ROOT/sqlite3.log" 2>&1 || { tail -n 30 "$ROOT/sqlite3.log"; exit 1; }
    mkdir -p "$PREFIX/lib" "$PREFIX/include"
    emar rcs "$PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
    cp "$build/sqlite3.h" "$PREFIX/include/"
}

fetch_sources
[ -f "$PREFIX/lib/libsqlite3.a" ] || build_sqlite
[ -f "$PREFIX/lib/libfreetype.a" ] || cmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
[ -f "$PREFIX/lib/libSDL2.a" ] || cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF
[ -f "$PREFIX/lib/libSDL2_ttf.a" ] || cmake_build libsdl2-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF
[ -f "$PREFIX/lib/libSDL2_image.a" ] || cmake_build libsdl2-image -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
touch "$PREFIX/.complete"
echo "The WebAssembly libraries are in $PREFIX"
