#pragma once
// The pure building blocks of the synthesised sounds: tones, their combinations and the final
// softening. Same arguments, same samples, on every machine.
#include <span>

#include "audio/sound.h"

namespace ZimbryCards::App::Synth {

class BellBank;

// A bell-like FM tone with a 2.5 ms rise and an exponential decay over the duration.
Sound Bell(float freq, float duration, float volume);
// A blip whose pitch glides geometrically from `from` to `to` over its first 40 %, then holds.
Sound Bloop(float from, float to, float duration, float volume);
// Notes started `step` seconds apart, each a bell (or a bloop falling to 0.8 of its pitch).
Sound Arp(std::span<const float> notes, float step, float noteDuration, float volume, bool bloops);
// The same, taking its bells from a bank shared with other sounds.
Sound Arp(std::span<const float> notes, float step, float noteDuration, float volume, bool bloops,
          BellBank& bells);
// The dry sound plus `repeats` copies, each `delay` later and `feedback` times softer.
Sound Echo(const Sound& dry, float delay, float feedback, int repeats);
// The sound after `seconds` of silence.
Sound Delay(const Sound& sound, float seconds);
// Both sounds summed; the shorter one is padded with silence.
Sound Mix(const Sound& a, const Sound& b);
// Low-pass, soft saturation and a 10 ms fade-out, in place; returns the same array.
Sound& Soften(Sound& sound);

// Adds `part` into `out` from sample `start`; what falls beyond the end of `out` is dropped.
void AddInto(Sound& out, const Sound& part, int start);

}  // namespace ZimbryCards::App::Synth
