#!/usr/bin/env bash
# Fails when a file includes upward: the folders of game/ and of engine/ stand in floors and include only lower
# ones (or their own folder); engine/ never includes game/ or tools/; game/ and the web backend never include an
# SDL header. See docs/architecture.md.
set -uo pipefail
cd "$(dirname "$0")/.."

# Floor of each folder, lowest first. Folders on one floor do not include each other.
declare -A game_floor=(
  [toolkit]=1 [state]=2 [save]=3 [screen]=3 [case]=4 [settings]=4 [travel]=5
  [search]=6 [investigate]=6 [conversation]=7 [flow]=8)
declare -A engine_floor=(
  [console]=1 [io]=2 [device]=2 [media]=2 [display]=2 [anim]=3 [core]=4
  [backend/common]=5 [backend/sdl]=6 [backend/headless]=6 [backend/web]=6 [factory]=7 [driver]=8)

status=0
fail() { echo "check-floors: $1"; status=1; }

# check_floors TREE FLOORS: every file of TREE/ lies in a folder on a floor and includes TREE/ folders below it.
check_floors() {
  local tree=$1 file own target
  local -n floor=$2
  while IFS= read -r file; do
    own=$(dirname "${file#"$tree"/}")
    [ -n "${floor[$own]:-}" ] || { fail "$file: $tree/$own is on no floor (add it to scripts/check-floors.sh)"; continue; }
    while IFS= read -r target; do
      [ "$target" = "$own" ] && continue
      if [ -z "${floor[$target]:-}" ]; then fail "$file includes $tree/$target, which is on no floor"
      elif [ "${floor[$target]}" -ge "${floor[$own]}" ]; then
        fail "$file ($tree/$own, floor ${floor[$own]}) includes $tree/$target (floor ${floor[$target]})"
      fi
    done < <(grep -hoE "^#include \"$tree/[A-Za-z/]+/" "$file" | sed -E "s|^#include \"$tree/||; s|/$||" | sort -u)
  done < <(find "$tree" -name '*.h' -o -name '*.cpp' | sort)
}

check_floors game game_floor
check_floors engine engine_floor

while IFS= read -r file; do
  grep -qE '^#include [<"]SDL' "$file" && fail "$file includes SDL"
done < <(find game -name '*.h' -o -name '*.cpp' | sort)

while IFS= read -r file; do
  grep -qE '^#include "(game|tools)/' "$file" && fail "$file (engine/) includes the game or the tools"
done < <(find engine -name '*.h' -o -name '*.cpp' | sort)

# The web backend stands on the browser alone: neither SDL nor the desktop backends' SDL code.
while IFS= read -r file; do
  grep -qE '^#include [<"]SDL' "$file" && fail "$file (engine/backend/web/) includes SDL"
done < <(find engine/backend/web -name '*.h' -o -name '*.cpp' | sort)

[ $status -eq 0 ] && echo "check-floors: every include runs downward"
exit $status
