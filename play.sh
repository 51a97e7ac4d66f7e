#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh"
(
    cd "$root"
    [ -f build/build.ninja ] || cmake --preset release
    cmake --build --preset release --target brumvale
)
exec "$root/build/brumvale" "$@"
