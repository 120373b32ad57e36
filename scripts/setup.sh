#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs the Debian packages the build
# needs (only those missing), then configures and builds in the given folder.
# Usage: scripts/setup.sh BUILD_DIR BUILD_TYPE
set -euo pipefail

build_dir=${1:-build}
build_type=${2:-Release}
root=$(cd "$(dirname "$0")/.." && pwd)

# Why each one is there is written in the README ("Packages").
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
    libgl1-mesa-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing and installing them needs root rights:" >&2
            echo "  apt-get install ${missing[*]}" >&2
            echo "Run that as root (or install sudo), then run this script again." >&2
            exit 1
        fi
        sudo_cmd=(sudo)
    fi
    # env passes the variable through sudo, which would otherwise drop it.
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

cmake -S "$root" -B "$root/$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
cmake --build "$root/$build_dir"
