#!/usr/bin/env bash
# A one-file rebuild: a screen's source file touched, then the app rebuilt (its compile and the
# link), in the build folder given (default build/release). Median of 5.
set -euo pipefail
dir=${1:-build/release}
file=${2:-src/core/login.cpp}
cmake --build "$dir" --target quillby >/dev/null
times=()
for _ in $(seq 5); do
  touch "$file"
  start=$(date +%s%N)
  cmake --build "$dir" --target quillby >/dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
echo "one-file rebuild of $file in $dir: median $(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p) ms"
