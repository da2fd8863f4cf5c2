#!/usr/bin/env bash
# The cost of the app in a real window on a virtual display: for the onboarding's first page (a
# first start), the profile screen, the hub and the avatar store left still, the maths test while
# the child thinks, the maths balloons while they run and the 14 x 14 word search, the share of
# one core the whole process takes over 10 s, the frames it draws and its resident memory at the
# end (with the peak); and the time from main() to the first frame in the window (median of 10
# starts). Each screen's figures are one run: run the script several times for their spread. Every
# run takes one seed, so that a game deals the same balloons and questions each time. The renderer
# is the machine's choice unless QUILLBY_RENDERER is set. Needs xvfb-run (scripts/install-deps).
set -euo pipefail
binary=$(realpath "${1:-build/release/quillby}")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$binary"
fi
data=$(mktemp -d)
fresh=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$data" "$fresh" "$logs"' EXIT
export SDL_AUDIODRIVER=dummy
"$binary" --headless --script "$here/startup-data.script" --data-dir "$data" --locale en_US \
  >/dev/null 2>&1
ticks=$(getconf CLK_TCK)

cpuTicks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

for screen in onboarding profile hub avatarStore maths balloons wordSearch; do
  log="$logs/$screen.log"
  folder=$data
  script="$here/window/$screen.script"
  if [ "$screen" = onboarding ]; then
    folder=$fresh
    script="$here/window/profile.script"
  fi
  "$binary" --script "$script" --windowed --data-dir "$folder" --locale en_US --seed 11 2>"$log" &
  pid=$!
  # The script opens its screen within the first seconds; measure from 3 s to 13 s.
  sleep 3
  before=$(cpuTicks "$pid")
  sleep 10
  after=$(cpuTicks "$pid")
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  wait "$pid" || { echo "$screen: the run failed"; cat "$log"; exit 1; }
  frames=$(grep -o '[0-9]* frames drawn' "$log" | cut -d' ' -f1)
  percent=$(awk -v t=$((after - before)) -v hz="$ticks" 'BEGIN {printf "%.1f", t / hz / 10 * 100}')
  echo "$screen: ${percent} % of one core over 10 s; ${frames} frames drawn in the whole run;" \
    "resident $((rss / 1024)) MiB (peak $((peak / 1024)) MiB)"
done

firsts=()
for _ in $(seq 10); do
  line=$("$binary" --frames 1 --data-dir "$data" --locale en_US 2>&1 | grep "first frame shown")
  firsts+=($(echo "$line" | sed -E 's/.*shown ([0-9]+)\..*/\1/'))
done
echo "first frame in a window: median $(printf '%s\n' "${firsts[@]}" | sort -n | sed -n 5p) ms"
