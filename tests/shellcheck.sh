#!/usr/bin/env bash
# Runs shellcheck on every shell script of the source tree: the *.sh files and the files
# without an extension whose first line starts a shell. Build folders are left out.
# Usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v shellcheck >/dev/null ||
    { echo "shellcheck is missing (Debian shellcheck, see tools/deps.sh)" >&2; exit 1; }

scripts=()
while IFS= read -r -d '' file; do
    case ${file##*/} in
    *.sh) scripts+=("$file") ;;
    *.*) ;;
    *)
        if head -c 128 "$file" | head -n 1 |
            grep -qE '^#![[:space:]]*/(usr/)?bin/(env[[:space:]]+)?(ba|da|k)?sh([[:space:]]|$)'; then
            scripts+=("$file")
        fi
        ;;
    esac
done < <(find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path ./fuzz/out \
    -o -path ./fuzz/corpus-work \) -prune -o -type f -print0 | sort -z)
[ ${#scripts[@]} -gt 0 ] || { echo "no shell script found in $PWD" >&2; exit 1; }

# From the top of the tree, so that the scripts' `. tools/deps.sh` are followed.
echo "shellcheck: ${#scripts[@]} scripts"
shellcheck -x "${scripts[@]}"
