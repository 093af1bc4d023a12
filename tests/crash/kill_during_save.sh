#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program is killed at a random moment while it saves at the end: first
# asked to end (SIGTERM), then killed outright (SIGKILL) somewhere in the time
# its save takes, hundreds of times. Every time, each of the three files it
# keeps (Pocket.ini, Buttons.ini, Registry.reg) must be byte for byte either
# the whole old file or the whole new one, and a temporary file a killed
# write left behind must be gone once the next start has run.
#
# The real program runs on the offscreen platform with a profile of its own.
# It changes all three files without any input: the old files are in a
# layout it rewrites (a pocket with LF line ends, buttons lacking their
# formula and hint keys, a Boolean stored as 5 and a window position beyond
# the screen), and each holds a bulk of other keys it must keep, which makes
# the save take long enough to be hit.
#
# Usage: kill_during_save.sh <zerkel> [iterations]   (KILL_SEED=n repeats a run)
set -euo pipefail

exe="$1"
iterations="${2:-300}"
seed="${KILL_SEED:-$(date +%s)}"
RANDOM=$seed

readonly WAIT_SECONDS=20
readonly FILES=(Pocket.ini Buttons.ini Registry.reg)
# SIGTERM's bit in the masks of /proc/<pid>/status: the program catches it
# once its main window has been created, i.e. once start-up has run.
readonly SIGTERM_MASK=$((1 << (15 - 1)))
# Bulk of each old file: rows, lines of another section, values of another key.
readonly POCKET_ROWS=3000 OTHER_LINES=20000 OTHER_VALUES=20000
# The kill falls anywhere in this share of the longest save measured, in percent.
readonly SPREAD_PERCENT=130

work="$(mktemp -d)"
app_pid=""
cleanup()
{
    if [[ -n $app_pid ]]; then
        kill -KILL "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail()
{
    echo "FAIL: $* (KILL_SEED=$seed)" >&2
    exit 1
}

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen
unset DBUS_SESSION_BUS_ADDRESS QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/old" "$work/new"
chmod 700 "$XDG_RUNTIME_DIR"
dir="$XDG_CONFIG_HOME/Zerkel"
mkdir -p "$dir"

# ---- the old files ---------------------------------------------------------------

awk -v rows="$POCKET_ROWS" 'BEGIN {
    print "[Pocket]"
    for (i = 0; i < rows; ++i) printf "Value Item%d=%d\nComment Item%d=%d+%d\n", i, i * 3, i, i, i * 2
}' >"$work/old/Pocket.ini"

awk -v lines="$OTHER_LINES" 'BEGIN {
    printf "; kept by hand\r\n[Custom button0]\r\nCaption=Half\r\n[Custom button5]\r\nCaption=Sqr\r\n"
    printf "[Notes]\r\n"
    for (i = 0; i < lines; ++i) printf "note%d=a line the program does not know and must keep\r\n", i
}' >"$work/old/Buttons.ini"

awk -v values="$OTHER_VALUES" 'BEGIN {
    printf "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n"
    for (i = 0; i < values; ++i) printf "\"Value%d\"=dword:%08x\r\n", i, i
    printf "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Showing]\r\n"
    printf "\"ShowFullWindow\"=dword:00000005\r\n\"AlwaysOnTop\"=dword:00000000\r\n\"ShowIcon\"=dword:00000000\r\n\r\n"
    printf "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Position]\r\n"
    printf "\"LeftCorner\"=dword:00001388\r\n\"TopCorner\"=dword:00001388\r\n\r\n"
}' >"$work/old/Registry.reg"

put_old_files()
{
    local f
    for f in "${FILES[@]}"; do
        cp "$work/old/$f" "$dir/$f"
    done
}

# ---- running the program -------------------------------------------------------------

now_ns() { date +%s%N; }

# Read with builtins only: this is polled while the program starts. Until the
# program is running (the shell that starts it may catch signals) nothing counts.
catches_sigterm()
{
    local key value
    [[ /proc/$app_pid/exe -ef $exe ]] || return 1
    while read -r key value; do
        [[ $key == SigCgt: ]] && (((16#$value & SIGTERM_MASK) != 0)) && return 0
    done <"/proc/$app_pid/status" 2>/dev/null
    return 1
}

start_app()
{
    "$exe" 2>"$work/stderr" &
    app_pid=$!
    local deadline=$((SECONDS + WAIT_SECONDS))
    until catches_sigterm; do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended during start-up: $(cat "$work/stderr")"
        ((SECONDS < deadline)) || fail "the program did not finish starting"
        sleep 0.005
    done
}

# Waits for the program to end; its status goes to app_status.
wait_app()
{
    app_status=0
    wait "$app_pid" 2>/dev/null || app_status=$?
    app_pid=""
}

# A run nobody kills: asked to end, it saves everything. Prints the time the
# save took, in microseconds.
run_to_the_end()
{
    start_app
    local t0
    t0=$(now_ns)
    kill -TERM "$app_pid"
    wait_app
    echo $((($(now_ns) - t0) / 1000))
    [[ $app_status == 0 ]] || fail "the program ended with status $app_status"
    ! grep -q . "$work/stderr" || fail "the program reported: $(cat "$work/stderr")"
}

temporaries()
{
    find "$dir" -maxdepth 1 -name '.*.tmp' -printf '%f\n' | LC_ALL=C sort
}

# ---- the new files, from runs nobody kills --------------------------------------------

longest=0
for _ in 1 2 3; do
    put_old_files
    took=$(run_to_the_end)
    ((took > longest)) && longest=$took
done
for f in "${FILES[@]}"; do
    cp "$dir/$f" "$work/new/$f"
    cmp -s "$work/old/$f" "$work/new/$f" && fail "$f: the run did not change it, so the test would prove nothing"
done
[[ -z "$(temporaries)" ]] || fail "an ordinary save left temporary files: $(temporaries | paste -sd ' ')"
spread_us=$((longest * SPREAD_PERCENT / 100))
echo "the save takes up to ${longest} us; killing at random within ${spread_us} us after SIGTERM (KILL_SEED=$seed)"

# ---- killed during the save ---------------------------------------------------------

declare -A landed_old landed_new
for f in "${FILES[@]}"; do
    landed_old[$f]=0 landed_new[$f]=0
done
all_old=0 all_new=0 mixed=0 leftovers=0 removed=0

for ((i = 1; i <= iterations; ++i)); do
    put_old_files
    # What earlier killed runs left is made old, so the start may take it for
    # abandoned: a temporary younger than a few minutes might still be written.
    mapfile -t earlier < <(temporaries)
    ((${#earlier[@]} == 0)) || (cd "$dir" && touch -d '1 hour ago' -- "${earlier[@]}")

    start_app
    delay_us=$(((RANDOM * 32768 + RANDOM) % (spread_us + 1)))
    kill -TERM "$app_pid"
    sleep "$(printf '%d.%06d' $((delay_us / 1000000)) $((delay_us % 1000000)))"
    kill -KILL "$app_pid" 2>/dev/null || true
    wait_app

    news=0
    for f in "${FILES[@]}"; do
        if cmp -s "$dir/$f" "$work/new/$f"; then
            landed_new[$f]=$((landed_new[$f] + 1))
            news=$((news + 1))
        elif cmp -s "$dir/$f" "$work/old/$f"; then
            landed_old[$f]=$((landed_old[$f] + 1))
        else
            cp "$dir/$f" "$work/broken-$f" 2>/dev/null || true
            fail "iteration $i, killed ${delay_us} us after SIGTERM: $f is neither the old nor the new file"
        fi
    done
    case $news in
    0) all_old=$((all_old + 1)) ;;
    "${#FILES[@]}") all_new=$((all_new + 1)) ;;
    *) mixed=$((mixed + 1)) ;;
    esac

    for t in "${earlier[@]}"; do
        [[ -e "$dir/$t" ]] && fail "iteration $i: $t, left by an earlier run, survived the start"
    done
    removed=$((removed + ${#earlier[@]}))
    leftovers=$((leftovers + $(temporaries | wc -l)))
done

# ---- the next start after all of it ------------------------------------------------

mapfile -t earlier < <(temporaries)
((${#earlier[@]} == 0)) || (cd "$dir" && touch -d '1 hour ago' -- "${earlier[@]}")
put_old_files
run_to_the_end >/dev/null
for f in "${FILES[@]}"; do
    cmp -s "$dir/$f" "$work/new/$f" || fail "$f: the last run did not save the new file"
done
[[ -z "$(temporaries)" ]] || fail "temporary files left after the last run: $(temporaries | paste -sd ' ')"
# The new files read back as what they hold: saving them again changes nothing.
run_to_the_end >/dev/null
for f in "${FILES[@]}"; do
    cmp -s "$dir/$f" "$work/new/$f" || fail "$f: a start on the new file saved something else"
done

echo "iterations: $iterations (all old $all_old, all new $all_new, some of each $mixed)"
for f in "${FILES[@]}"; do
    echo "  $f: old ${landed_old[$f]}, new ${landed_new[$f]}"
done
echo "temporary files left by killed writes: $leftovers (all removed by the next start; $removed aged ones checked)"
