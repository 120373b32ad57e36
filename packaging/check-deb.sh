#!/usr/bin/env bash
# Builds the Debian package of a build folder with CPack and checks it: every installed file
# is in it (with the demo installation), its dependencies were computed from the binaries,
# and it carries no maintainer scripts of its own (the triggers of desktop-file-utils,
# shared-mime-info, gtk-update-icon-cache and man-db do that work).
# Usage: packaging/check-deb.sh BUILD_DIR    (after a Release build; needs dpkg-dev)
# The package is left in BUILD_DIR/package.
set -euo pipefail
build=$(cd "${1:?usage: check-deb.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=/dev/null
. "$build/packaging/layout.sh"
# shellcheck source=expected-files.sh
. "$here/expected-files.sh"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

out=$build/package
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && "${CPACK:-cpack}" -G DEB -B "$out" >"$out/cpack.log" 2>&1) ||
    { cat "$out/cpack.log" >&2; exit 1; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single .deb in $out" >&2; exit 1; }
deb=${debs[0]}

# Paths in the package, as "usr/bin/cartaval".
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||' >"$out/contents.txt"
for file in $(expected_files) $(expected_demo_files); do
    grep -qx "usr/$file" "$out/contents.txt" || fail "usr/$file is not in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libstdc++6 libqt6core6; do
    echo "$depends" | grep -q "\b$package\b" || fail "Depends lacks $package: $depends"
done
if [ "$with_gui" = ON ]; then
    for package in libqt6widgets6 qt6-qpa-plugins; do
        echo "$depends" | grep -q "\b$package\b" || fail "Depends lacks $package: $depends"
    done
fi

mkdir -p "$out/control"
dpkg-deb -e "$deb" "$out/control"
for script in preinst postinst prerm postrm config triggers; do
    [ ! -e "$out/control/$script" ] || fail "the package has a $script"
done

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): $(wc -l <"$out/contents.txt") entries, Depends: $depends"
