# Sourced by the checks of an installed tree: prints, one per line and relative to the prefix,
# every file the install puts outside the demo installation. Needs the variables of the build's
# packaging/layout.sh.
expected_files() {
    echo "$bindir/cartaval-cli"
    echo "$mandir/man1/cartaval-cli.1.gz"
    case $with_gui in
    ON | on | TRUE | true | 1) ;;
    *) return 0 ;;
    esac
    echo "$bindir/cartaval"
    echo "$mandir/man1/cartaval.1.gz"
    echo "$cartaval_libdir/Greffons/cartaval_example_plugin.so"
    echo "$cartaval_datadir/Langues/English.qm"
    echo "$datarootdir/applications/$app_id.desktop"
    echo "$datarootdir/metainfo/$app_id.metainfo.xml"
    echo "$datarootdir/mime/packages/$app_id.xml"
    local size
    for size in 16 22 24 32 48 64 128 256; do
        echo "$datarootdir/icons/hicolor/${size}x$size/apps/$app_id.png"
        echo "$datarootdir/icons/hicolor/${size}x$size/mimetypes/$mission_icon.png"
    done
}

# The demo's files that show it is whole: its marker, a theater and the two missions.
expected_demo_files() {
    case $with_demo in
    ON | on | TRUE | true | 1) ;;
    *) return 0 ;;
    esac
    echo "$cartaval_datadir/demo/Cartaval_Demo.txt"
    echo "$cartaval_datadir/demo/Missions/Valmerie_OperationTonnerre.msn"
    echo "$cartaval_datadir/demo/Missions/Ostrande_PatrouilleCotiere.msn"
}
