#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a user meets it: --help and --version answer on standard
# output without a display and without a window; anything unknown is an error
# with exit status 1, with a display or without one. Every option the help
# lists is in the manual page.
#   command_line.sh <zerkel> <manual page source>
source "$(dirname "$0")/../desktop/lib/session.sh"
exe="$1"
man_page="$2"
session_profile
out="$profile/stdout" err="$profile/stderr"
failures=0

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the program with no display of any kind; sets $status.
run_headless()
{
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$exe" "$@" >"$out" 2>"$err" || status=$?
}

# A request that is answered: exit 0, the expected text on standard output,
# nothing on standard error. The toolkit's own options pass on the way.
for case in "--help|^Usage: " "-h|^Usage: " "--version|^Zerkel [0-9]+\.[0-9]+" "-v|^Zerkel [0-9]+\.[0-9]+" \
    "-platform xcb --version|^Zerkel [0-9]" "-reverse -style Fusion --help|^Usage: " \
    "--platformtheme gtk3 -qwindowtitle T -v|^Zerkel [0-9]"; do
    args="${case%%|*}" pattern="${case#*|}"
    read -ra argv <<<"$args"
    run_headless "${argv[@]}"
    if ((status != 0)) || ! grep -Eq "$pattern" "$out" || [[ -s $err ]]; then
        fail "zerkel $args: exit $status, stdout '$(head -c 200 "$out")', stderr '$(head -c 300 "$err")'"
    fi
done

run_headless --help
for option in --help --version; do
    grep -q -- "$option" "$out" || fail "--help does not list $option"
done
# Each long option of the help is documented ("\-\-help" in roff).
for option in $(grep -Eo -- '--[a-z][a-z-]*' "$out" | sort -u); do
    grep -q -- "${option//-/\\\\-}" "$man_page" || fail "the manual page does not document $option"
done

# What the program does not know is refused before anything needs a display:
# exit status 1 and the same message on standard error with no display at all
# as with one (the offscreen platform stands in for it), and nothing on
# standard output.
for args in "--foo" "--bogus" "-x" "some-file.txt" "--version=3" "-reverse --foo" "-platform offscreen stray"; do
    read -ra argv <<<"$args"
    run_headless "${argv[@]}"
    headless_status=$status headless_err="$(cat "$err")" headless_out="$(cat "$out")"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 20 "$exe" "${argv[@]}" >"$out" 2>"$err" ||
        status=$?
    if ((status != 1)) || ! grep -q "Try 'zerkel --help'" "$err" || [[ -s $out ]]; then
        fail "zerkel $args (offscreen): exit $status, stdout '$(head -c 200 "$out")', stderr '$(head -c 300 "$err")'"
    fi
    if ((headless_status != status)) || [[ $headless_err != "$(cat "$err")" || -n $headless_out ]]; then
        fail "zerkel $args without a display: exit $headless_status, stdout '${headless_out:0:200}'," \
            "stderr '${headless_err:0:300}' (with one: exit $status)"
    fi
done

((failures == 0)) || exit 1
echo "ok   command line"
