#!/usr/bin/env bash
# Packs the build folder's programs into the Debian package, unpacks it into a temporary root and
# runs the game from there in another folder; checks the package's declared dependencies and its
# desktop entry, icons and metainfo. Usage: check-package.sh BUILD_DIR CPACK APP_ID
set -euo pipefail
build=$1 cpack=$2 app_id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$build" && "$cpack" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/package/*.deb)
[ -f "${debs[0]}" ] || fail "no .deb made"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libsqlite3 libpng fonts-dejavu-core; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

dpkg -x "$deb" "$work/root"
usr=$work/root/usr
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
# The installed programs find their own content, whatever folder they run from.
unset PADDOCK_CONTENT_DIR
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$usr/bin/paddock" --headless --frames 60 --quiet --data-dir "$work/data" || fail "the game did not run"
"$usr/bin/paddock" --headless --scene EscenaJuego_0 --frames 60 --quiet --data-dir "$work/data" ||
  fail "the installed game could not load a circuit"

desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the metainfo is not valid"; }
for size in 48 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -s "$icon" ] || fail "no ${size}px icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}px icon is ${width}x${height}"
done
echo "check-package: $(basename "$deb") installs and runs"
