#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. --sanitize does so under ASan and UBSan;
# --tsan builds and runs only the tests of what has threads of its own, the server and the page reader, under TSan.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
case "${1:-}" in
"") ;;
--sanitize) preset=sanitize ;;
--tsan) preset=tsan ;;
*)
    echo "usage: ./test.sh [--sanitize | --tsan]" >&2
    exit 2
    ;;
esac

scripts/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
run=()
if [ "$preset" = tsan ]; then
    # TSan finds its shadow memory where it expects only while the addresses are not randomised.
    run=(setarch "$(uname -m)" --addr-no-randomize)
fi
"${run[@]}" ctest --preset "$preset" --parallel "$(nproc)"
