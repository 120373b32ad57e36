#!/usr/bin/env bash
# measure.sh BUILD_DIR HOSTILE_DIR [SCRATCH_DIR]: elapsed time and peak memory of each hostile
# input (GNU time's "%e s %M KB"). HOSTILE_DIR is what gen.py wrote; SCRATCH_DIR (a new
# temporary folder by default, removed at the end) takes the rewritten mission and the
# extracted 2 GiB member, one at a time.
set -uo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: measure.sh BUILD_DIR HOSTILE_DIR [SCRATCH_DIR]" >&2
    exit 2
fi
build=$1
hostile=$2
if [ $# -eq 3 ]; then
    scratch=$3
    mkdir -p "$scratch"
else
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
fi
cli=$build/src/cli/cartaval-cli
readoptions=$build/readoptions
for tool in "$cli" "$readoptions" /usr/bin/time; do
    [ -x "$tool" ] || { echo "missing $tool (see README.md)" >&2; exit 2; }
done

# One line per run: what, seconds, peak KB, exit status (the command's own output is dropped).
measure() {
    local what=$1
    shift
    /usr/bin/time -f "$what: %e s %M KB, exit %x" -o "$scratch/time.txt" "$@" >/dev/null 2>&1
    tail -n 1 "$scratch/time.txt"
}

measure "squadrons 12 KB" "$cli" catalog --install "$hostile/sq12"
measure "squadrons 48 KB" "$cli" catalog --install "$hostile/sq48"
measure "theater copies 1 MB" "$cli" theater --install "$hostile/copies" H
measure "theater 40k categories 2 MB" "$cli" theater --install "$hostile/categories" H
measure "mission 50 MB rewrite" "$cli" rewrite "$hostile/mission50.msn" -o "$scratch/out.msn"
echo "  rewrite output: $(stat -c %s "$scratch/out.msn" 2>/dev/null || echo none) bytes"
rm -f "$scratch/out.msn"
measure "options 40k categories" "$readoptions" "$hostile/opts40k"
measure "options 200k [ line" "$readoptions" "$hostile/optsbrackets"
mkdir -p "$scratch/extract"
measure "cat extract 2 GiB" "$cli" cat extract "$hostile/big.cat" BIG.BIN "$scratch/extract"
rm -rf "$scratch/extract"
