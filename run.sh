#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the editor.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build Release
exec build/src/gui/cartaval "$@"
