#!/usr/bin/env bash
# The layer check passes on a tree whose includes run down and fails on each include that runs
# back up: core to a subject, lists to spelling, a subject to the app.
set -uo pipefail
check="${1:?usage: planted_include.sh CHECK_LAYERS_SCRIPT}"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

plant() {  # plant FILE INCLUDED_HEADER
  mkdir -p "$tree/src/$(dirname "$1")"
  printf '#include "%s"\n' "$2" >"$tree/src/$1"
}

plant core/a.cpp platform/engine/Behaviour.hpp
plant spelling/b.cpp lists/spellingLists.hpp
plant results/c.cpp maths/tablesTester.hpp
if ! bash "$check" "$tree/src" >/dev/null; then
  echo "FAIL: a tree whose includes run down was refused"
  exit 1
fi

status=0
for planted in "core/up.cpp spelling/spellingTest.hpp" "lists/up.cpp spelling/gameSelected.hpp" \
               "maths/up.cpp app/AppState.hpp" "games/up.hpp maths/tablesTester.hpp"; do
  read -r file header <<<"$planted"
  plant "$file" "$header"
  if bash "$check" "$tree/src" >/dev/null 2>&1; then
    echo "FAIL: $file including $header was not refused"
    status=1
  fi
  rm "$tree/src/$file"
done
[[ $status -eq 0 ]] && echo "every planted include that runs back up was refused"
exit $status
