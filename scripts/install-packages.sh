#!/usr/bin/env bash
# Installs whatever is missing of packages.txt, or of the list named as the argument.
set -euo pipefail
cd "$(dirname "$0")/.."

list=${1:-packages.txt}
mapfile -t packages < <(grep -vE '^\s*(#|$)' "$list")

if [ "${BRUMVALE_SKIP_INSTALL:-}" = 1 ]; then
    exit 0
fi
if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "Packages can only be installed automatically on Debian. Install your system's equivalents of" >&2
    echo "  ${packages[*]}" >&2
    echo "and run the command again with BRUMVALE_SKIP_INSTALL=1." >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
