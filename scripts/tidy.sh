#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over the given source files, or over all of src/ and tools/.
# TIDY_JOBS sets how many run at once (one a core by default).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-tidy >/dev/null; then
    echo "clang-tidy is not installed; on Debian: apt-get install clang-tidy" >&2
    exit 1
fi
[ -f build/compile_commands.json ] || cmake --preset release >/dev/null

# clang reads neither the compiler's precompiled headers nor all of its warning options.
mkdir -p build/tidy
sed -E 's#-include [^ ]*cmake_pch\.hxx##g; s#-Winvalid-pch##g' build/compile_commands.json \
    >build/tidy/compile_commands.json

if [ $# -eq 0 ]; then
    mapfile -t files < <(find src tools -name '*.cpp' | sort)
    set -- "${files[@]}"
fi
printf '%s\0' "$@" |
    xargs -0 -n 8 -P "${TIDY_JOBS:-$(nproc)}" clang-tidy -p build/tidy --quiet --extra-arg=-Wno-unknown-warning-option
