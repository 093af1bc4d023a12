#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file of ours (C++, CMake, shell, Python) names its
# licence in its first line, or in its second after a "#!" line:
#   // SPDX-License-Identifier: GPL-3.0-or-later    (C++)
#   # SPDX-License-Identifier: GPL-3.0-or-later     (the others)
# The files looked at are git's (tracked and new, not ignored), so build
# folders never count; the data corpora of the fuzz targets are not source.
#   bash scripts/check-spdx.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
readonly ID="SPDX-License-Identifier: GPL-3.0-or-later"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard | LC_ALL=C sort -u)
else
    mapfile -t files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||' |
        LC_ALL=C sort)
fi

missing=0
checked=0
for file in "${files[@]}"; do
    [[ -f $file && $file != fuzz/corpus/* ]] || continue
    case "$file" in
    *.cpp | *.h | *.hpp | *.cc) comment="//" ;;
    *.sh | *.py | *.cmake | *.cmake.in | CMakeLists.txt | */CMakeLists.txt) comment="#" ;;
    *)
        # A script without an ending, known by its first line.
        head -c 2 "$file" | grep -q '^#!' || continue
        comment="#"
        ;;
    esac
    checked=$((checked + 1))
    read -r first <"$file" || true
    line="$first"
    [[ $first == '#!'* ]] && line="$(sed -n 2p "$file")"
    if [[ $line != "$comment $ID" ]]; then
        echo "$file: the first line (after any #! line) is not '$comment $ID'" >&2
        missing=$((missing + 1))
    fi
done
((checked > 0)) || { echo "no source files found in $(pwd)" >&2; exit 1; }
((missing == 0)) || { echo "$missing of $checked source files lack the licence line" >&2; exit 1; }
echo "all $checked source files carry '$ID'"
