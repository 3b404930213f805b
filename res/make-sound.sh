#!/usr/bin/env bash
# Makes tempo.wav, the spoken warning played a few minutes before the end of
# an activation: a two-tone chime, then a Brazilian Portuguese voice.
# The result is committed; run this again only to change the warning.
set -euo pipefail
cd "$(dirname "$0")"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

espeak-ng -v pt-br -s 150 -w "$tmp/voice.wav" "Atenção: o seu tempo está acabando."
# 22.05 kHz mono 16-bit PCM: plays with PlaySound on every Windows version.
sox -R -n -r 22050 -c 1 -b 16 "$tmp/chime.wav" \
    synth 0.18 sine 880 fade 0.01 0.18 0.08 : synth 0.28 sine 660 fade 0.01 0.28 0.15
sox -R "$tmp/voice.wav" -r 22050 -c 1 -b 16 "$tmp/voice22.wav"
sox -R "$tmp/chime.wav" "$tmp/voice22.wav" tempo.wav pad 0 0.2 norm -3
