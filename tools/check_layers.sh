#!/usr/bin/env bash
# Fails when an include runs back up the layers of the app's source folder (given as $1):
#   platform < core < games < lists < spelling, maths < results < app
# Each folder may include itself and the folders listed for it; nothing includes src/app.
set -euo pipefail
src="${1:?usage: check_layers.sh SRC_FOLDER}"

declare -A allowed=(
  [platform]="platform"
  [core]="platform core"
  [games]="platform core games"
  [lists]="platform core games lists"
  [spelling]="platform core games lists spelling"
  [maths]="platform core games maths"
  [results]="platform core games lists spelling maths results"
  [app]="platform core games lists spelling maths results app"
)

status=0
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line="${rest%%:*}"
  target="$(sed -E 's/^[0-9]+:#include "([^/"]+)\/.*/\1/' <<<"$rest")"
  folder="${file#"$src"/}"
  folder="${folder%%/*}"
  [[ -n "${allowed[$folder]+x}" ]] || continue
  if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
    echo "$file:$line: $folder includes $target, a layer above it" >&2
    status=1
  fi
done < <(grep -rnE '^#include "[^/"]+/' --include='*.cpp' --include='*.hpp' "$src" || true)

if [[ $status -eq 0 ]]; then echo "includes run down the layers only"; fi
exit $status
