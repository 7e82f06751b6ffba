#!/usr/bin/env bash
# deb_test.sh BUILD SOURCE APP_ID VERSION: makes the .deb from the build
# tree, unpacks it into a temporary root, checks what it holds and where,
# and starts the unpacked game headless: it must take its assets from the
# unpacked prefix, not from the source tree it was built from.
set -euo pipefail
build=$1 source=$2 id=$3 version=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB -B "$tmp/out" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack could not make the package"; }
deb="$tmp/out/krugl_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"), only: $(ls "$tmp/out")"
[ "$(dpkg-deb -f "$deb" Package)" = krugl ] || fail "the package is not named krugl"

# Depends names each runtime library's Debian package.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{print $1}')
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsqlite3-0; do
    grep -qx "$lib" <<<"$depends" || fail "Depends lacks $lib: $(dpkg-deb -f "$deb" Depends)"
done

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
[ -x "$usr/bin/krugl" ] || fail "no usr/bin/krugl"
diff -r "$source/assets" "$usr/share/krugl" >"$tmp/assets.diff" || { head "$tmp/assets.diff"; fail "usr/share/krugl is not the assets folder"; }
for file in "applications/$id.desktop" "metainfo/$id.metainfo.xml" "icons/hicolor/scalable/apps/$id.svg"; do
    [ -s "$usr/share/$file" ] || fail "no usr/share/$file"
done
# Each PNG is a PNG of its size: the width and height in its header.
for size in 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "the ${size}x${size} icon is no PNG"
    [ $((16#${header:32:8})) = "$size" ] && [ $((16#${header:40:8})) = "$size" ] ||
        fail "the ${size}x${size} icon is $((16#${header:32:8}))x$((16#${header:40:8}))"
done
desktop="$usr/share/applications/$id.desktop"
for line in "Name=Krugl" "Name[ru]=Кругл" "Exec=krugl" "Icon=$id" "Categories=Game;Education;"; do
    grep -qxF "$line" "$desktop" || fail "$id.desktop lacks $line"
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop" || fail "$id.desktop is not valid"; fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
        { cat "$tmp/appstream.log"; fail "the metainfo is not valid"; }
else
    echo "appstreamcli is not installed: the metainfo is not validated"
fi

# One frame of the unpacked game, and a picture of it.
printf 'frames 1\nstate\nscreenshot %s\nquit\n' "$tmp/frame.png" >"$tmp/script.txt"
"$usr/bin/krugl" --headless --data-dir "$tmp/data" --seed 1 --script "$tmp/script.txt" >"$tmp/run.log" 2>&1 ||
    { cat "$tmp/run.log"; fail "the unpacked game did not run"; }
grep -q '"window"' "$tmp/run.log" || { cat "$tmp/run.log"; fail "no state line"; }
[ -s "$tmp/frame.png" ] || fail "no screenshot"

# Without a font in the unpacked prefix the game misses it there.
rm "$usr/share/krugl/fonts/Comfortaa-Bold.ttf"
if "$usr/bin/krugl" --headless --data-dir "$tmp/data2" --seed 1 --script "$tmp/script.txt" >"$tmp/run2.log" 2>&1; then
    fail "the unpacked game ran without its font"
fi
grep -qF "missing asset: $usr/share/krugl/fonts/Comfortaa-Bold.ttf" "$tmp/run2.log" ||
    { cat "$tmp/run2.log"; fail "the unpacked game did not look for its font in its prefix"; }
echo "ok: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
