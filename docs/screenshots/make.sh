#!/bin/bash
# Takes the README's screenshots again from the real game: plays each script of scripts/ at 1280x720 with the
# playtest player, then reduces the pictures to 256 colours. Needs a release build and ImageMagick
# (packages-window.txt). Run from anywhere: docs/screenshots/make.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
player="$root/build/brumvale-playtest"
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT

for script in "$here"/scripts/*.play; do
    (cd "$raw" && "$player" --size 1280x720 "$script" >"$raw/$(basename "$script" .play).log" 2>&1) || {
        echo "$(basename "$script") failed:" >&2
        cat "$raw/$(basename "$script" .play).log" >&2
        exit 1
    }
done

crush() { convert "$1" -dither FloydSteinberg -colors 256 "PNG8:$2"; }

for shot in trips mission bank visit; do
    crush "$raw/$shot.png" "$here/$shot.png"
done
# The smaller features, two by three at half size.
montage_file="$raw/more.png"
convert \( "$raw/comic.png" "$raw/arrow.png" +append \) \
    \( "$raw/offer.png" "$raw/safe.png" +append \) \
    \( "$raw/wheel.png" "$raw/road.png" +append \) -append -resize 50% "$montage_file"
crush "$montage_file" "$here/more.png"
