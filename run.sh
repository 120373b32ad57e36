#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the editor. Without a simulator
# installation configured, the editor opens on the demo installation the build generates
# (build/demo-install), with its own options in build/demo-home and the demo mission loaded.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build Release

# The installation path an options.ini names (empty when none), without its CR.
install_path_of() {
    [ -f "$1" ] || return 0
    sed -n 's/^AXW1InstallPath=//Ip' "$1" | head -n 1 | tr -d '\r' || true
}

user_home=${CARTAVAL_HOME:-${XDG_CONFIG_HOME:-${HOME:-.}/.config}/cartaval}
if [ -n "$(install_path_of "$user_home/options.ini")" ]; then
    exec build/src/gui/cartaval "$@"
fi

demo_install=$PWD/build/demo-install
demo_home=$PWD/build/demo-home
mkdir -p "$demo_home"
configured=$(install_path_of "$demo_home/options.ini")
if [ -z "$configured" ] || [ ! -d "$configured" ]; then
    tools/demoinstall/demo-options.sh "$demo_install" >"$demo_home/options.ini.tmp"
    mv "$demo_home/options.ini.tmp" "$demo_home/options.ini"
    configured=$demo_install
fi
export CARTAVAL_HOME=$demo_home
if [ $# -eq 0 ] && [ "$configured" = "$demo_install" ]; then
    set -- "$demo_install/Missions/Valmerie_OperationTonnerre.msn"
fi
exec build/src/gui/cartaval "$@"
