#!/usr/bin/env bash
# Whole-process start-up, headless, on a data folder whose onboarding is done and which holds
# four children: the time from main() to the first frame of the profile screen on screen (the
# app's own log line), and the whole process from exec to exit. Medians of 20 runs.
set -euo pipefail
binary=${1:-build/release/quillby}
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$binary" --headless --script "$here/startup-data.script" --data-dir "$data" --locale en_US >/dev/null 2>&1
firsts=()
wholes=()
for _ in $(seq 20); do
  start=$(date +%s%N)
  line=$("$binary" --headless --frames 1 --data-dir "$data" --locale en_US 2>&1 | grep "first frame shown" || true)
  end=$(date +%s%N)
  wholes+=($(( (end - start) / 1000 )))
  firsts+=($(echo "$line" | sed -E 's/.*shown ([0-9]+)\..*/\1/'))
done
median() { printf '%s\n' "$@" | sort -n | sed -n 10p; }
echo "start-up, main() to the first frame of the profile screen: median $(median "${firsts[@]}") ms"
echo "whole process, exec to exit after one frame: median $(( $(median "${wholes[@]}") / 1000 )) ms"
