#!/usr/bin/env bash
# The manual page of cartaval-cli and its --help tell the same thing: the same command forms
# in the same order (the page's SYNOPSIS, one form per line), the same exit codes, and the
# codes they document are the ones the tool returns.
# Usage: check-manpage.sh CARTAVAL_CLI MAN_PAGE
set -euo pipefail
cli=$1 page=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

help=$("$cli" --help)

# The lines of a --help section (from its title to the next empty line) indented by exactly
# two spaces, without the indent.
help_section() {
    printf '%s\n' "$help" |
        awk -v title="$1" '$0 == title { on = 1; next } /^$/ { on = 0 } on && /^  [^ ]/ { sub(/^  /, ""); print }'
}
# The text lines of a page section, fonts and escapes taken out.
page_section() {
    awk -v title=".SH $1" '$0 == title { on = 1; next } /^\.SH/ { on = 0 } on' "$page" |
        sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g'
}

help_forms=$(help_section "Commands:")
page_forms=$(page_section SYNOPSIS | grep -v '^\.' | sed 's/^cartaval-cli //')
if [ "$help_forms" != "$page_forms" ]; then
    fail "the command forms differ (< --help, > manual page):"
    diff <(echo "$help_forms") <(echo "$page_forms") >&2 || true
fi

help_codes=$(help_section "Exit status:" | awk '/^[0-9]+ / { print $1 }')
page_codes=$(page_section "EXIT STATUS" | awk 'previous == ".TP" && /^\.B [0-9]+$/ { print $2 } { previous = $0 }')
if [ -z "$help_codes" ] || [ "$help_codes" != "$page_codes" ]; then
    fail "the exit codes differ: --help says '$(echo $help_codes)', the page '$(echo $page_codes)'"
fi

# The documented codes are the real ones.
exit_code() {
    local code=0
    "$cli" "$@" >/dev/null 2>&1 || code=$?
    echo "$code"
}
missing=$(mktemp -u)
[ "$(exit_code --help)" = 0 ] || fail "--help does not exit 0"
[ "$(exit_code info "$missing.msn")" = 1 ] || fail "a missing mission does not exit 1"
[ "$(exit_code frobnicate)" = 2 ] || fail "an unknown command does not exit 2"
[ "$(exit_code routes x.msn --distance-unit 4)" = 2 ] || fail "distance unit 4 does not exit 2"

# The page itself renders without complaint, where man is installed.
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man reports: $warnings"
fi

[ "$failures" -eq 0 ] || exit 1
echo "manual page and --help agree"
