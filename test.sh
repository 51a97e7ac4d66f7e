#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. --sanitize does so under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
case "${1:-}" in
"") ;;
--sanitize) preset=sanitize ;;
*)
    echo "usage: ./test.sh [--sanitize]" >&2
    exit 2
    ;;
esac

scripts/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
