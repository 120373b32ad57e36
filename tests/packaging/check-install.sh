#!/usr/bin/env bash
# Installs a build under the prefix /usr into a scratch DESTDIR, then checks the tree as a
# desktop and a user meet it: the files and nothing else, the desktop entry, AppStream and MIME
# files through their own validators, the .msn type as Qt's MIME database sees it, and the
# installed editor and CLI run from there (the DESTDIR moves the whole prefix, so this also
# shows that the installed tree finds its files from its own place).
# Usage: check-install.sh BUILD_DIR SCRATCH_DIR MIME_TYPE_OF METAINFO_WITH_SCREENSHOTS SOURCE_DIR
set -euo pipefail
build=$1 scratch=$2 mime_type_of=$3 metainfo_with_screenshots=$4 source=$5
# shellcheck source=/dev/null
. "$build/packaging/layout.sh"
# shellcheck source=../../packaging/expected-files.sh
. "$source/packaging/expected-files.sh"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
usr=$scratch/dest/usr
DESTDIR=$scratch/dest "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$scratch/install.log"
# The demo the editor and the CLI are tried on: the installed one, or the build's when the
# install leaves it out.
demo=$usr/$cartaval_datadir/demo
[ "$with_demo" = ON ] || demo=$build/demo-install
demo_mission=$demo/Missions/Valmerie_OperationTonnerre.msn

# --- The files, and nothing unexpected (the demo installation aside).
expected_files | sort >"$scratch/expected.txt"
(cd "$usr" && find . -path "./$cartaval_datadir/demo" -prune -o \( -type f -print \)) |
    sed 's|^\./||' | sort >"$scratch/installed.txt"
if ! diff -u "$scratch/expected.txt" "$scratch/installed.txt" >"$scratch/layout.diff"; then
    fail "installed files differ from the expected layout (- expected, + installed):"
    cat "$scratch/layout.diff" >&2
fi
for file in $(expected_demo_files); do
    [ -f "$usr/$file" ] || fail "missing demo file $file"
done
[ -x "$usr/$bindir/cartaval-cli" ] || fail "cartaval-cli is not executable"

# PNG width and height, from the IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

if [ "$with_gui" = ON ]; then
    for icon in "$usr/$datarootdir"/icons/hicolor/*/*/*.png; do
        size=$(basename "$(dirname "$(dirname "$icon")")")
        [ "$(png_size "$icon")" = "$size" ] || fail "$icon is $(png_size "$icon"), not $size"
    done

    # --- Desktop entry: valid, opens one file, tied to the mission type.
    desktop=$usr/$datarootdir/applications/$app_id.desktop
    if ! desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1 ||
        grep -E "error|warning" "$scratch/desktop.log" >/dev/null; then
        fail "desktop-file-validate:"
        cat "$scratch/desktop.log" >&2
    fi
    grep -qx "Exec=cartaval %f" "$desktop" || fail "the desktop entry does not run 'cartaval %f'"
    grep -qx "MimeType=$mission_mime_type;" "$desktop" || fail "the desktop entry lacks the .msn type"
    grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"

    # --- AppStream, as installed and with its screenshots, whose pictures must exist.
    for metainfo in "$usr/$datarootdir/metainfo/$app_id.metainfo.xml" "$metainfo_with_screenshots"; do
        appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
            { fail "appstreamcli validate $metainfo:"; cat "$scratch/appstream.log" >&2; }
    done
    pictures=$(grep -o 'screenshots/[^<]*\.png' "$metainfo_with_screenshots" || true)
    [ "$(echo "$pictures" | grep -c .)" -ge 5 ] || fail "fewer than 5 screenshots in the metainfo"
    for picture in $pictures; do
        [ -f "$source/docs/$picture" ] || fail "the metainfo shows docs/$picture, which does not exist"
    done

    # --- The .msn type: the package alone, then beside another package that also claims *.msn
    # by name with the default weight.
    package=$usr/$datarootdir/mime/packages/$app_id.xml
    grep -q '<glob pattern="\*\.msn"' "$package" || fail "the MIME package does not declare *.msn"
    mime=$scratch/mime-data/mime
    mkdir -p "$mime/packages" "$scratch/samples"
    cp "$package" "$mime/packages/"
    # Only this data on the search path (update-mime-database is quiet then: anything on its
    # standard error is a complaint).
    mime_env=(env XDG_DATA_DIRS="$scratch/mime-data" XDG_DATA_HOME="$scratch/no-data")
    if ! "${mime_env[@]}" update-mime-database "$mime" 2>"$scratch/mime.log" >/dev/null ||
        [ -s "$scratch/mime.log" ]; then
        fail "update-mime-database:"
        cat "$scratch/mime.log" >&2
    fi
    cp "$demo_mission" "$scratch/samples/mission.msn"
    cp "$demo_mission" "$scratch/samples/mission-without-extension"
    printf '\001\002\003 not a mission\n' >"$scratch/samples/binary.msn"
    cat >"$mime/packages/other.xml" <<'OTHER'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-other-program"><comment>Other</comment><glob pattern="*.msn"/></mime-type>
</mime-info>
OTHER
    types_with() {
        "${mime_env[@]}" "$mime_type_of" \
            "$scratch/samples/mission.msn" "$scratch/samples/mission-without-extension" \
            "$scratch/samples/binary.msn" | sed "s|$scratch/samples/||"
    }
    mv "$mime/packages/other.xml" "$mime/packages/other.xml.off"
    "${mime_env[@]}" update-mime-database "$mime" >/dev/null 2>&1
    alone=$(types_with)
    mv "$mime/packages/other.xml.off" "$mime/packages/other.xml"
    "${mime_env[@]}" update-mime-database "$mime" >/dev/null 2>&1
    beside=$(types_with)
    expect_alone=$(printf 'mission.msn\t%s\nmission-without-extension\t%s\nbinary.msn\t%s' \
        "$mission_mime_type" "$mission_mime_type" "$mission_mime_type")
    expect_beside=$(printf 'mission.msn\t%s\nmission-without-extension\t%s\nbinary.msn\t%s' \
        "$mission_mime_type" "$mission_mime_type" application/x-other-program)
    [ "$alone" = "$expect_alone" ] || fail "MIME types, our package alone:"$'\n'"$alone"
    [ "$beside" = "$expect_beside" ] || fail "MIME types, beside another *.msn:"$'\n'"$beside"

    # --- The installed editor: its version, then a start-up on the installed demo mission in
    # English, which it finds only in the installed data folder.
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/$bindir/cartaval" --version) ||
        fail "cartaval --version failed"
    case $version in Cartaval\ *) ;; *) fail "cartaval --version said '$version'" ;; esac
    home=$scratch/home
    mkdir -p "$home"
    "$source/tools/demoinstall/demo-options.sh" "$demo/" |
        LC_ALL=C sed 's/^language=.*\r$/language=English.qm\r/' >"$home/options.ini"
    if ! CARTAVAL_HOME=$home QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="cartaval.startup.debug=true" \
        timeout 120 "$usr/$bindir/cartaval" --capture-window "$scratch/window.png" "$demo_mission" \
        2>"$scratch/editor.log"; then
        fail "the installed editor did not start and capture its window:"
        cat "$scratch/editor.log" >&2
    fi
    [ -s "$scratch/window.png" ] || fail "no window capture"
    for line in "languages: Français, English.qm" \
        "translation: $usr/$cartaval_datadir/Langues/English.qm" \
        "plug-in: $usr/$cartaval_libdir/Greffons/cartaval_example_plugin.so"; do
        grep -qF "cartaval.startup: $line" "$scratch/editor.log" ||
            { fail "the editor's start-up did not say '$line':"; cat "$scratch/editor.log" >&2; }
    done
fi

# --- The installed CLI on the demo.
"$usr/$bindir/cartaval-cli" check "$demo_mission" --install "$demo/" >"$scratch/cli.log" 2>&1 ||
    { fail "cartaval-cli check on the demo:"; cat "$scratch/cli.log" >&2; }

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; the tree is in $scratch" >&2
    exit 1
fi
rm -rf "$scratch"
echo "installed tree checked"
