#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (widgets on the offscreen platform).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build Release
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --no-tests=error -j2
