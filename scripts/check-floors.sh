#!/usr/bin/env bash
# Fails when a folder of src/ includes a header of a floor that it may not stand on.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

low="engine services foundation content"
land="$low field fieldview"
play="$land ui server gameplay transport missions windows shop friends"

may_include() {
    case "$1" in
    engine) echo "engine" ;;
    services) echo "engine services" ;;
    foundation) echo "engine services foundation" ;;
    content) echo "$low" ;;
    localserver) echo "$low localserver" ;;
    field | fieldview) echo "$land" ;;
    ui | server | gameplay | transport | missions | windows | shop | friends) echo "$play" ;;
    app) echo "$play app" ;;
    esac
}

status=0
for folder in */; do
    folder=${folder%/}
    allowed=$(may_include "$folder")
    if [ -z "$allowed" ]; then
        echo "src/$folder belongs to no floor"
        status=1
    elif grep -rnE '^#include "' "$folder" | grep -vE "#include \"(${allowed// /|})/"; then
        echo "src/$folder may only include from: $allowed"
        status=1
    fi
done
exit $status
