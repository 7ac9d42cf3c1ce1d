#pragma once
// The game's twenty sound effects, in the order they are built. The order fixes the sequence of
// draws from the shared generator, so it must not change.
#include <span>
#include <string_view>

#include "audio/bell_bank.h"
#include "audio/sound.h"
#include "cards/subtractive_random.h"

namespace ZimbryCards::App {

struct SoundRecipe {
    std::string_view name;
    // Whether the recipe draws from the generator; the others may be built in any order.
    bool draws;
    // Builds the raw (unsoftened) sound, drawing from the generator when the recipe is noisy and
    // taking its bells from the bank of the pass.
    Sound (*synthesise)(SubtractiveRandom& random, Synth::BellBank& bells);
};

// All twenty recipes in building order.
std::span<const SoundRecipe> SoundRecipes();

// Every bell the recipes use, for preparing a bank before a pass.
std::span<const Synth::BellNeed> SoundRecipeBells();

// Runs a recipe and softens the result: the samples of the clip.
Sound SynthesiseClip(const SoundRecipe& recipe, SubtractiveRandom& random, Synth::BellBank& bells);

}  // namespace ZimbryCards::App
