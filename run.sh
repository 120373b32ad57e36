#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the editor. Without a simulator
# installation configured, the editor opens on the demo installation the build generates
# (build/demo-install), with its own options in build/demo-home and the demo mission loaded.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build Release

# The installation path an options.ini names in its [GeneralOptions] section (empty when
# none), as the editor reads it: the key in any letter case, the value as written.
install_path_of() {
    [ -f "$1" ] || return 0
    awk '{ sub(/\r$/, "") }
         /^\[/ { in_general = ($0 == "[GeneralOptions]") }
         in_general && tolower(substr($0, 1, 16)) == "axw1installpath=" { print substr($0, 17); exit }' \
        "$1"
}

# The editor's application folder: $CARTAVAL_HOME, else an absolute $XDG_CONFIG_HOME, else
# ~/.config, each followed by "cartaval".
user_home=${CARTAVAL_HOME:-}
if [ -z "$user_home" ]; then
    case ${XDG_CONFIG_HOME:-} in
    /*) user_home=$XDG_CONFIG_HOME/cartaval ;;
    *) user_home=${HOME:-.}/.config/cartaval ;;
    esac
fi
if [ -n "$(install_path_of "$user_home/options.ini")" ]; then
    exec build/src/gui/cartaval "$@"
fi

demo_install=$PWD/build/demo-install
demo_home=$PWD/build/demo-home
mkdir -p "$demo_home/Missions"
configured=$(install_path_of "$demo_home/options.ini")
if [ -z "$configured" ] || [ ! -d "$configured" ]; then
    tools/demoinstall/demo-options.sh "$demo_install" >"$demo_home/options.ini.tmp"
    mv "$demo_home/options.ini.tmp" "$demo_home/options.ini"
    configured=$demo_install
fi
# The build regenerates build/demo-install from scratch, so the demo missions are opened from
# copies in the demo home, where whatever the user saves stays. Copies already there are kept.
for mission in "$demo_install"/Missions/*.msn; do
    [ -e "$demo_home/Missions/$(basename "$mission")" ] || cp "$mission" "$demo_home/Missions/"
done
export CARTAVAL_HOME=$demo_home
if [ $# -eq 0 ] && [ "$configured" = "$demo_install" ]; then
    set -- "$demo_home/Missions/Valmerie_OperationTonnerre.msn"
fi
exec build/src/gui/cartaval "$@"
