#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program is killed at a random moment while it saves at the end: first
# asked to end (SIGTERM), then killed outright (SIGKILL) somewhere in the time
# its save takes, hundreds of times. Every time, each of the three files it
# keeps (Pocket.ini, Buttons.ini, Registry.reg) must be byte for byte either
# the whole old file or the whole new one, and a temporary file a killed
# write left behind must be gone once the next start has read the files.
#
# The real program runs on the offscreen platform with a profile of its own.
# It changes all three files without any input: the old files are in a
# layout it rewrites (a pocket with LF line ends, buttons lacking their
# formula and hint keys, a Boolean stored as 5 and a window position beyond
# the screen), and each holds a bulk of other keys it must keep, which makes
# the save take long enough to be hit.
#
# Usage: kill_during_save.sh <zerkel> [iterations]   (KILL_SEED=n repeats a run)
source "$(dirname "$0")/../desktop/lib/session.sh"

exe="$1"
iterations="${2:-300}"
seed="${KILL_SEED:-$(date +%s)}"
RANDOM=$seed

readonly FILES=(Pocket.ini Buttons.ini Registry.reg)
# A process id no process can have: beyond the largest the kernel hands out.
readonly NO_WRITER=$(($(cat /proc/sys/kernel/pid_max) + 1))
# Bulk of each old file: rows, lines of another section, values of another key.
readonly POCKET_ROWS=3000 OTHER_LINES=20000 OTHER_VALUES=20000
# The kill falls anywhere in this share of the longest save measured, in percent.
readonly SPREAD_PERCENT=130

session_profile
export QT_QPA_PLATFORM=offscreen
work="$profile"
app_pid=""

# Also from the subshell that measures a save, whose output the test waits
# for: the program it started must not outlive it, holding that output open.
fail()
{
    echo "FAIL: $* (KILL_SEED=$seed)" >&2
    [[ -z ${app_pid:-} ]] || kill -KILL "$app_pid" 2>/dev/null || true
    exit 1
}

mkdir -p "$work/old" "$work/new"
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

# Before each start: a stale temporary of each file, as a write killed long
# ago by a process that is gone leaves it, and what earlier killed runs left
# ($stale, all of them), made old: a temporary younger than a few minutes
# might still be written, so the start keeps it.
plant_stale()
{
    local f
    for f in "${FILES[@]}"; do
        printf 'part of a killed write\n' >"$dir/.$f.$NO_WRITER.1.tmp"
    done
    mapfile -t stale < <(temporaries)
    (cd "$dir" && touch -d '1 hour ago' -- "${stale[@]}")
}

# Whether the program has ended (a process not yet waited for lingers as a
# zombie). Read with builtins only: this is polled while the program starts.
app_ended()
{
    local stat
    kill -0 "$app_pid" 2>/dev/null || return 0
    read -r stat <"/proc/$app_pid/stat" 2>/dev/null || return 0
    [[ ${stat##*) } == Z* ]]
}

# Starts the program and waits until its start is over, which is when it has
# read the three files: the program opens each file by first removing the
# file's stale temporaries, so the start is over once those planted for it
# are gone. (The program catches SIGTERM from the very beginning of its
# start, so catching it is no sign of that; a SIGKILL sent before the files
# were read would leave the stale temporaries for the check to blame on the
# start.) One still there after the wait survived the start: that is the
# fault the check is for. Uses $round to say which run failed.
start_app()
{
    plant_stale
    "$exe" 2>"$work/stderr" &
    app_pid=$!
    local deadline=$((SECONDS + SESSION_WAIT_SECONDS)) t
    for t in "${stale[@]}"; do
        while [[ -e $dir/$t ]]; do
            app_ended && fail "$round: the program ended during start-up: $(cat "$work/stderr")"
            ((SECONDS < deadline)) || fail "$round: $t, a stale temporary, survived the start"
            sleep 0.005
        done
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
for round in "run nobody kills "{1..3}; do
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
    round="iteration $i"
    start_app
    removed=$((removed + ${#stale[@]} - ${#FILES[@]}))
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

    leftovers=$((leftovers + $(temporaries | wc -l)))
done

# ---- the next start after all of it ------------------------------------------------

put_old_files
round="the last run"
run_to_the_end >/dev/null
for f in "${FILES[@]}"; do
    cmp -s "$dir/$f" "$work/new/$f" || fail "$f: the last run did not save the new file"
done
[[ -z "$(temporaries)" ]] || fail "temporary files left after the last run: $(temporaries | paste -sd ' ')"
# The new files read back as what they hold: saving them again changes nothing.
round="a run on the new files"
run_to_the_end >/dev/null
for f in "${FILES[@]}"; do
    cmp -s "$dir/$f" "$work/new/$f" || fail "$f: a start on the new file saved something else"
done

echo "iterations: $iterations (all old $all_old, all new $all_new, some of each $mixed)"
for f in "${FILES[@]}"; do
    echo "  $f: old ${landed_old[$f]}, new ${landed_new[$f]}"
done
echo "temporary files left by killed writes: $leftovers (all removed by the next start; $removed aged ones checked)"
