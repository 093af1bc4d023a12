#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the real program keeps its files (Pocket.ini, Buttons.ini,
# Registry.reg), seen on disk after it was started and asked to end:
#  - a relative XDG_CONFIG_HOME counts as unset (the desktop's base directory
#    rules), so the files are those of ~/.config/Zerkel whatever folder the
#    program starts in, and nothing is made below the starting folder;
#  - with HOME and XDG_CONFIG_HOME unset (or relative) the home folder comes
#    from the password database, and nothing goes to /.config. This part runs
#    in a mount namespace of its own, where the password database names a
#    scratch home folder, so the real home is never touched.
# A pocket with LF line ends is put where the files must be: the program
# rewrites it with CR LF, which shows that it read and wrote that very file.
#
# Usage: profile_folder.sh <zerkel>
source "$(dirname "$0")/../desktop/lib/session.sh"

# SIGTERM's bit in the masks of /proc/<pid>/status: the program catches it
# once its main window has been created.
readonly SIGTERM_MASK=$((1 << (15 - 1)))
# ctest's code for a test that cannot run here.
readonly SKIPPED=77

catches_sigterm()
{
    local key value
    [[ /proc/$app_pid/exe -ef $exe ]] || return 1
    while read -r key value; do
        [[ $key == SigCgt: ]] && (((16#$value & SIGTERM_MASK) != 0)) && return 0
    done <"/proc/$app_pid/status" 2>/dev/null
    return 1
}

# Starts the program in the folder given, with the environment changes given
# (env arguments), waits until it runs, asks it to end and waits for its end.
run_program()
{
    local folder="$1"
    shift
    (cd "$folder" && exec env "$@" "$exe") 2>"$work/stderr" &
    app_pid=$!
    local deadline=$((SECONDS + SESSION_WAIT_SECONDS))
    until catches_sigterm; do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            echo "FAIL the program ended during start-up: $(cat "$work/stderr")"
            return 1
        fi
        if ((SECONDS >= deadline)); then
            kill -KILL "$app_pid"
            echo "FAIL the program did not finish starting"
            return 1
        fi
        sleep 0.01
    done
    kill -TERM "$app_pid"
    app_status=0
    wait "$app_pid" || app_status=$?
    app_pid=""
}

put_pocket()
{
    mkdir -p "$1"
    printf '[Pocket]\nValue Item0=42\nComment Item0=6*7\n' >"$1/Pocket.ini"
    # The pocket as the program saves it.
    printf '[Pocket]\r\nValue Item0=42\r\nComment Item0=6*7\r\n\r\n' >"$work/saved-pocket"
}

# Checks that the files are in the folder given: the pocket read and written
# back, the other two written.
expect_files_in()
{
    local what="$1" dir="$2"
    session_check "$what: the program ended normally" '[[ $app_status == 0 ]]'
    session_check "$what: the pocket was read and saved in $dir" 'cmp -s "$dir/Pocket.ini" "$work/saved-pocket"'
    session_check "$what: Buttons.ini and Registry.reg were saved in $dir" \
        'grep -qs "^Caption=Empty" "$dir/Buttons.ini" && grep -qs "ShowFullWindow" "$dir/Registry.reg"'
}

# ---- inside the mount namespace -------------------------------------------------------

if [[ $1 == --in-namespace ]]; then
    # The sanitizers' reports go, as the outer run's environment says, to its
    # profile ($work), where its end looks for them.
    exe="$2" work="$3"
    # The password database as the program reads it, with a scratch home.
    uid="$(id -u)"
    home="$work/passwd-home"
    mkdir -p "$home"
    awk -F: -v OFS=: -v uid="$uid" -v home="$home" '$3 == uid { $6 = home } { print }' /etc/passwd >"$work/passwd"
    mount --bind "$work/passwd" /etc/passwd
    if [[ "$(getent passwd "$uid" | cut -d: -f6)" != "$home" ]]; then
        echo "SKIP the password database does not come from /etc/passwd here"
        exit $SKIPPED
    fi
    had_root_config=0
    [[ -e /.config/Zerkel ]] && had_root_config=1
    start="$work/start-ns"
    mkdir -p "$start"

    put_pocket "$home/.config/Zerkel"
    run_program "$start" -u HOME -u XDG_CONFIG_HOME || session_failures=$((session_failures + 1))
    expect_files_in "HOME and XDG_CONFIG_HOME unset" "$home/.config/Zerkel"
    rm -rf "$home/.config"

    put_pocket "$home/.config/Zerkel"
    run_program "$start" HOME=rel-home XDG_CONFIG_HOME=rel-config || session_failures=$((session_failures + 1))
    expect_files_in "HOME and XDG_CONFIG_HOME relative" "$home/.config/Zerkel"
    session_check "HOME and XDG_CONFIG_HOME relative: nothing below the starting folder" '[[ -z "$(ls -A "$start")" ]]'

    ((had_root_config)) || session_check "nothing went to /.config/Zerkel" '[[ ! -e /.config/Zerkel ]]'
    session_checks_passed
    exit
fi

# ---- a relative XDG_CONFIG_HOME -----------------------------------------------------------

exe="$(realpath "$1")"
session_profile
work="$profile"
export QT_QPA_PLATFORM=offscreen

home="$work/home" start="$work/start"
mkdir -p "$home" "$start/config/Zerkel"
# What a relative XDG_CONFIG_HOME would name from the starting folder, with
# an empty pocket in it: if the program took it, it would show that one.
printf '[Pocket]\r\n' >"$start/config/Zerkel/Pocket.ini"
cp "$start/config/Zerkel/Pocket.ini" "$work/empty-pocket"
put_pocket "$home/.config/Zerkel"
run_program "$start" HOME="$home" XDG_CONFIG_HOME=config || session_failures=$((session_failures + 1))
expect_files_in "relative XDG_CONFIG_HOME" "$home/.config/Zerkel"
session_check "relative XDG_CONFIG_HOME: the folder it names from the starting folder is untouched" \
    '[[ "$(ls -A "$start/config/Zerkel")" == Pocket.ini ]] && cmp -s "$start/config/Zerkel/Pocket.ini" "$work/empty-pocket"'

# ---- no home in the environment ------------------------------------------------------------

# As root a mount namespace of our own; as anyone else one inside a user
# namespace, where the user is root of it.
namespace=(unshare --mount --propagation private)
((EUID == 0)) || namespace+=(--map-root-user)
if ! "${namespace[@]}" true 2>/dev/null; then
    echo "SKIP no mount namespace of our own here: HOME unset was not checked"
    ((session_failures == 0)) && exit $SKIPPED
    exit 1
fi
status=0
"${namespace[@]}" bash "$0" --in-namespace "$exe" "$work" || status=$?
if ((status == SKIPPED)); then
    ((session_failures == 0)) && exit $SKIPPED
    exit 1
fi
((status == 0)) || session_failures=$((session_failures + 1))
session_checks_passed
