#!/usr/bin/env bash
# Whole-process start-up: from exec to the first rendered frame of the profile screen, headless.
# Prints the median and the spread of 20 runs, on a data folder that already holds four children.
set -euo pipefail
binary=${1:-build/release/quillby}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$binary" --headless --frames 1 --data-dir "$data" >/dev/null 2>&1 || true
times=()
for _ in $(seq 20); do
  start=$(date +%s%N)
  "$binary" --headless --frames 1 --data-dir "$data" --locale en_US >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up to first frame (headless, en_US): median $(( sorted[10] / 1000 )) ms," \
     "fastest $(( sorted[0] / 1000 )) ms, slowest $(( sorted[19] / 1000 )) ms"
