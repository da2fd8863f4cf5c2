#!/usr/bin/env bash
# The profile screen of a device with children maps none of the libraries the app opens on first
# use (curl and its TLS libraries, the speech synthesiser, GStreamer): a piece that starts one of
# them with the app, or a link that brings one back, fails here.
# usage: later_libraries.sh QUILLBY_BINARY SOURCE_FOLDER
set -u
binary="${1:?usage: later_libraries.sh QUILLBY_BINARY SOURCE_FOLDER}"
source_folder="${2:?usage: later_libraries.sh QUILLBY_BINARY SOURCE_FOLDER}"
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"

"$binary" --headless --script "$source_folder/bench/startup-data.script" --data-dir "$work/data" \
  --locale en_US >/dev/null 2>&1 || { echo "the device could not be prepared"; exit 1; }
# Waiting on an object no screen has keeps the run on the profile screen for a while of real time.
printf 'expect scene login\nawait shown noSuchObjectOnAnyScreen\n' >"$work/still.script"
"$binary" --headless --script "$work/still.script" --data-dir "$work/data" --locale en_US \
  >/dev/null 2>"$work/log" &
pid=$!
# Until the first frame is shown; the screen is then left still for a moment.
for _ in $(seq 1 600); do
  grep -q "first frame shown" "$work/log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
grep -q "first frame shown" "$work/log" || { echo "no first frame:"; cat "$work/log"; exit 1; }
sleep 1
[[ -r /proc/$pid/maps ]] && kill -0 "$pid" 2>/dev/null || { echo "the run ended early:"; cat "$work/log"; exit 1; }
mapped=$(grep -oE '/lib(curl|curl-gnutls|gnutls|ssl|crypto|p11-kit|espeak-ng|gst[a-z]*-1\.0)\.so[^ ]*' \
  "/proc/$pid/maps" | sort -u)
if [[ -n $mapped ]]; then
  echo "the profile screen maps libraries it does not use:"
  echo "$mapped"
  exit 1
fi
echo "the profile screen maps none of the libraries opened on first use"
