#!/bin/sh
# Renders bgSound.abc into assets/sounds/bgSound.ogg. The game's build does not need this.
# Debian packages: abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools
set -eu
cd "$(dirname "$0")"

soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
seconds=60 # One pass of the score.
# FluidSynth starts notes only on blocks of 64 samples. At this rate a pass is a whole number of
# blocks, so both passes begin at the same place in a block.
rate=48000
samples=$((seconds * rate))

work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

abc2midi bgSound.abc -o "$work/score.mid"

# Dry, because FluidSynth's own reverb and chorus drift from one pass to the next.
fluidsynth -niq --reverb 0 --chorus 0 --gain 0.5 --sample-rate $rate -O float \
    --fast-render "$work/dry.wav" "$soundfont" "$work/score.mid"

# The score plays twice. The second pass begins under the dying notes and reverb of the first,
# which are those of its own end, so it joins up with itself.
sox -V1 "$work/dry.wav" -b 24 "$work/loop.wav" \
    highpass 35 reverb 45 60 70 80 15 -3 trim ${samples}s ${samples}s norm -6

oggenc --quiet --quality 4 --serial 1 --title "The Kettle's Waltz" \
    --output ../assets/sounds/bgSound.ogg "$work/loop.wav"
