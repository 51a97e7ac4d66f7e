#!/usr/bin/env bash
# Fails when a folder of the play floor includes one that stands above it. The kit, the widgets, the window
# manager, the start-up windows and the tutorial's helpers are the foot of the floor; the features stand on
# them; the facade, the HUD and the session put the features together. docs/architecture.md gives the order.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

features="server gameplay transport missions windows shop friends"
status=0

# must_not_include FOLDER TARGET...: no file below FOLDER includes a header below one of the TARGETs.
must_not_include() {
    local folder=$1
    shift
    local pattern
    pattern=$(printf '%s/|' "$@")
    if grep -rnE "^#include \"(${pattern%|})" "$folder"; then
        echo "src/$folder may not include from: $*"
        status=1
    fi
}

for foot in ui/kit ui/widgets ui/window ui/startup ui/tutorial; do
    must_not_include "$foot" $features
done
# Pairs of folders that lean one way: the first folder includes none of those after it.
must_not_include ui windows friends server
must_not_include gameplay windows
must_not_include missions shop friends
must_not_include server friends
exit $status
