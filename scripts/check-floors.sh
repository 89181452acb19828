#!/usr/bin/env bash
# Fails when a file includes upward: game/ folders stand in floors and include only lower ones (or their own
# folder); engine/ never includes game/ or tools/; game/ and the web backend never include an SDL header.
# See docs/architecture.md.
set -uo pipefail
cd "$(dirname "$0")/.."

# Floor of each game/ folder, lowest first. Folders on one floor do not include each other.
declare -A floor=(
  [toolkit]=1 [state]=2 [save]=3 [screen]=3 [case]=4 [settings]=4 [travel]=5
  [search]=6 [investigate]=6 [conversation]=7 [flow]=8)

status=0
fail() { echo "check-floors: $1"; status=1; }

while IFS= read -r file; do
  own=$(echo "$file" | cut -d/ -f2)
  [ -n "${floor[$own]:-}" ] || { fail "$file: game/$own is on no floor (add it to scripts/check-floors.sh)"; continue; }
  while IFS= read -r target; do
    [ "$target" = "$own" ] && continue
    if [ -z "${floor[$target]:-}" ]; then fail "$file includes game/$target, which is on no floor"
    elif [ "${floor[$target]}" -ge "${floor[$own]}" ]; then
      fail "$file (game/$own, floor ${floor[$own]}) includes game/$target (floor ${floor[$target]})"
    fi
  done < <(grep -hoE '^#include "game/[A-Za-z]+/' "$file" | cut -d/ -f2 | sort -u)
  grep -qE '^#include [<"]SDL' "$file" && fail "$file includes SDL"
done < <(find game -name '*.h' -o -name '*.cpp' | sort)

while IFS= read -r file; do
  grep -qE '^#include "(game|tools)/' "$file" && fail "$file (engine/) includes the game or the tools"
done < <(find engine -name '*.h' -o -name '*.cpp' | sort)

# The web backend stands on the browser alone: neither SDL nor the desktop backends' SDL code.
while IFS= read -r file; do
  grep -qE '^#include [<"]SDL' "$file" && fail "$file (engine/backend/web/) includes SDL"
  grep -qE '^#include "engine/backend/sdl/' "$file" && fail "$file (engine/backend/web/) includes the window backend"
done < <(find engine/backend/web -name '*.h' -o -name '*.cpp' | sort)

[ $status -eq 0 ] && echo "check-floors: every include runs downward"
exit $status
