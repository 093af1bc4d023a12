# SPDX-License-Identifier: GPL-3.0-or-later
# For the tests that start the real program from a shell script: the program's
# standard error is often kept in a file the test reads or throws away, and a
# program killed at the end of a test leaves no exit status. So the reports of
# a sanitized build go to files of their own, and the test fails when one is
# there. A build without sanitizers writes none. Source this file.

sanitizer_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# Sends the reports of every program started from here on to files in the
# directory given.
sanitizer_watch()
{
    sanitizer_logs="$1/sanitizer"
    # Leaks inside third-party libraries are not ours (see lsan.supp); ctest
    # passes the file already, a script run by hand gets it here.
    case ":${LSAN_OPTIONS-}:" in
    *:suppressions=*) ;;
    *) export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$sanitizer_dir/lsan.supp" ;;
    esac
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$sanitizer_logs"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$sanitizer_logs"
}

# Prints every report written since sanitizer_watch and fails if there was one.
sanitizer_check()
{
    local log found=0
    for log in "${sanitizer_logs:?call sanitizer_watch first}".*; do
        [[ -e $log ]] || continue
        echo "FAIL: sanitizer report ($log):" >&2
        cat "$log" >&2
        found=1
    done
    return "$found"
}
