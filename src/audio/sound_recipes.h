#pragma once
// The game's twenty sound effects, in the order they are built. The order fixes the sequence of
// draws from the shared generator, so it must not change.
#include <span>
#include <string_view>
#include <vector>

#include "audio/bell_bank.h"
#include "audio/sound.h"
#include "cards/subtractive_random.h"

namespace ZimbryCards::App {

// The noisy parts of one recipe, in the order they were drawn.
using Noise = std::vector<Sound>;

// A recipe in two stages: the draws, which must happen in recipe order on the shared generator,
// and the pure rest, which may run anywhere once its noise is drawn.
struct SoundRecipe {
    std::string_view name;
    // Draws the noisy parts; null for a recipe that draws nothing.
    Noise (*draw)(SubtractiveRandom& random);
    // Builds the raw (unsoftened) sound from the noise and the bells of the pass.
    Sound (*finish)(const Noise& noise, Synth::BellBank& bells);
};

// All twenty recipes in building order.
std::span<const SoundRecipe> SoundRecipes();

// Every bell the recipes use, for preparing a bank before a pass.
std::span<const Synth::BellNeed> SoundRecipeBells();

// Runs both stages of a recipe: its raw sound.
Sound SynthesiseRaw(const SoundRecipe& recipe, SubtractiveRandom& random, Synth::BellBank& bells);
// Runs a recipe and softens the result: the samples of the clip.
Sound SynthesiseClip(const SoundRecipe& recipe, SubtractiveRandom& random, Synth::BellBank& bells);

}  // namespace ZimbryCards::App
