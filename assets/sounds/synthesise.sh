#!/bin/sh
# Rebuilds the app's sound effects from nothing but sox: soft sine and triangle tones with quick
# fades, mono 16-bit at 44100 Hz, normalised well below full scale so that they stay gentle.
# Run from anywhere: sh assets/sounds/synthesise.sh
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fmt="-r 44100 -c 1 -b 16"

# note NAME SECONDS WAVE FREQUENCY: one tone with a soft attack and a decaying tail.
note() {
  sox -n $fmt "$work/$1.wav" synth "$2" "$3" "$4" fade q 0.006 "$2" "$(awk "BEGIN { print $2 * 0.7 }")"
}

# finish OUTPUT PEAK_DB INPUT...: joins the parts and sets the peak level.
finish() {
  out=$1 peak=$2
  shift 2
  sox "$@" $fmt "$out" norm "$peak"
}

# A short, light tap: a high tone that dies away in a few milliseconds.
sox -n $fmt "$work/tap.wav" synth 0.06 sine 1320 sine 2640 remix - fade q 0.002 0.06 0.055
finish tap.wav -12 "$work/tap.wav"

# A right answer: a rising major third and fifth, C6 E6 G6.
note c6 0.11 sine 1046.5
note e6 0.11 sine 1318.5
note g6 0.26 sine 1568.0
finish correct.wav -9 "$work/c6.wav" "$work/e6.wav" "$work/g6.wav"

# A wrong answer: two low, round notes falling a minor third; kind, not harsh.
note e4 0.16 triangle 329.6
note cs4 0.26 triangle 277.2
finish wrong.wav -11 "$work/e4.wav" "$work/cs4.wav"

# A coin: the classic quick B5 to E6 chime.
note b5 0.07 sine 987.8
note e6long 0.28 sine 1318.5
finish coin.wav -10 "$work/b5.wav" "$work/e6long.wav"

# The streak reward: a sparkling five-note climb.
note s1 0.08 sine 1046.5
note s2 0.08 sine 1318.5
note s3 0.08 sine 1568.0
note s4 0.08 sine 2093.0
note s5 0.34 sine 2637.0
finish streak.wav -10 "$work/s1.wav" "$work/s2.wav" "$work/s3.wav" "$work/s4.wav" "$work/s5.wav"

# A balloon pop: a burst of pink noise, band-limited, with a falling blip under it.
sox -R -n $fmt "$work/noise.wav" synth 0.09 pinknoise fade q 0.001 0.09 0.085 highpass 500 lowpass 4000
sox -n $fmt "$work/blip.wav" synth 0.09 sine 900-250 fade q 0.001 0.09 0.08
sox -m "$work/noise.wav" "$work/blip.wav" "$work/popmix.wav"
finish pop.wav -10 "$work/popmix.wav"

# Victory: a little fanfare, C5 E5 G5, then a held C6 chord.
note v1 0.12 triangle 523.3
note v2 0.12 triangle 659.3
note v3 0.12 triangle 784.0
sox -n $fmt "$work/v4.wav" synth 0.7 sine 1046.5 sine 1318.5 sine 1568.0 remix - \
  fade q 0.01 0.7 0.5
finish victory.wav -9 "$work/v1.wav" "$work/v2.wav" "$work/v3.wav" "$work/v4.wav"
