#!/usr/bin/env bash
# build.sh BUILD_DIR: builds readoptions (the options reader alone) against the core library of
# that build folder, into that folder. Build the folder's cartaval_core target first.
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: build.sh BUILD_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
"${CXX:-c++}" -std=c++20 -O2 -I"$here/../../src/core" "$here/readoptions.cpp" \
    "$build/src/core/libcartaval_core.a" -o "$build/readoptions"
echo "built $build/readoptions"
