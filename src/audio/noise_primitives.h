#pragma once
// The building blocks that draw noise from the seeded generator. Each draws in a fixed order,
// so the same generator state gives the same samples and leaves the same state behind.
#include "audio/sound.h"
#include "cards/subtractive_random.h"

namespace ZimbryCards::App::Synth {

// Filtered noise whose filter opens (rising) or closes (falling) over the duration.
// One draw per sample.
Sound Whoosh(SubtractiveRandom& random, float duration, float volume, bool rising);
// Segments of 20 to 89 ms, each a crushed tone or crushed noise, fading out over the whole sound.
// Three draws per segment, plus one per sample of a noise segment.
Sound Glitch(SubtractiveRandom& random, float duration, float volume);
// A wobbling, fluttering pulse whose pitch falls from 1.15 to 0.7 times baseFreq.
// Two draws per sample.
Sound Fart(SubtractiveRandom& random, float duration, float baseFreq, float volume);
// Nine rising blips of 300 to 799 Hz at random places in the first 80 % of the duration.
// Two draws per bubble.
Sound Bubbles(SubtractiveRandom& random, float duration, float volume);

}  // namespace ZimbryCards::App::Synth
