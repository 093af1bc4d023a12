#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source of ours (.cpp, .h) is formatted as .clang-format
# says, and names each file that is not, with the first place it drifts.
# In a git checkout the files looked at are git's (tracked and new, not
# ignored), so build folders never count; elsewhere (an exported tree) every
# .cpp and .h below the folder but the build folders.
#   bash scripts/check-format.sh [source folder]
# Exits 0 when all are formatted, 1 when any drifts, 77 without clang-format.
# To mend what it names: clang-format -i <file>...
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"

command -v "$CLANG_FORMAT" >/dev/null ||
    { echo "$CLANG_FORMAT is not installed (bash scripts/deps.sh installs it)" >&2; exit 77; }
[[ -f .clang-format ]] || { echo "no .clang-format in $(pwd)" >&2; exit 1; }

# git only where this folder is the top of a checkout: a folder inside some
# other checkout (an exported tree unpacked there) is not git's.
if [[ "$(git rev-parse --show-toplevel 2>/dev/null)" == "$(pwd -P)" ]]; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | LC_ALL=C sort -u)
else
    mapfile -t files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
        sed 's|^\./||' | LC_ALL=C sort)
fi

drifted=0
checked=0
for file in "${files[@]}"; do
    [[ -f $file ]] || continue
    checked=$((checked + 1))
    if ! report="$("$CLANG_FORMAT" --dry-run --Werror --style=file "$file" 2>&1)"; then
        # The first line names the file and the first place that drifts.
        echo "${report%%$'\n'*}" >&2
        drifted=$((drifted + 1))
    fi
done
((checked > 0)) || { echo "no C++ sources found in $(pwd)" >&2; exit 1; }
((drifted == 0)) || { echo "$drifted of $checked C++ sources are not formatted: clang-format -i <file>" >&2; exit 1; }
echo "all $checked C++ sources are formatted as .clang-format says"
