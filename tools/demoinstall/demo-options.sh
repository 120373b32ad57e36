#!/usr/bin/env bash
# Prints the options.ini that opens the editor on a demo installation: French interface,
# distances in km, speeds in km/h, altitudes in m, no update check, every target category
# shown. CR LF line ends and Windows-1252 text, like every options file.
# Usage: demo-options.sh DEMO_INSTALL_DIR
set -euo pipefail
demo_install=$1

printf '[GeneralOptions]\r\nlanguage=Fran\347ais\r\n'
printf 'AXW1InstallPath=%s\r\nUpdateAtStartUp=0\r\nTargetsIconSizePercent=100\r\n\r\n' \
    "$demo_install"
printf '[MeasureUnits]\r\nDistance=2\r\nSpeed=2\r\nAltitude=1\r\n\r\n[GeneralTargetTypes]\r\n'
for c in AAA CHEMICAL_WEAPONS_PLANT CITY_BUILDING COMM_BUILDING COMMAND_BUILDING EW_RADAR \
    FUEL_STORAGE HANGAR LARGE_RUNWAY MEDIUM_RUNWAY MISC OIL_REFINERY POWER_PLANT RADAR \
    SAM_LAUNCHER SAM_RADAR SMALL_RUNWAY TOWER WAREHOUSE WINDSOCK; do
    printf '%s=1\r\n' "$c"
done
printf '\r\n[CustomTargetTypes]\r\nBRIDGE=1\r\nNAVAL_PIER=1\r\n'
