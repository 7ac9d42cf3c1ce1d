#include "audio/sound_recipes.h"

#include <array>

#include "audio/bell_bank.h"
#include "audio/noise_primitives.h"
#include "audio/sound_primitives.h"

namespace ZimbryCards::App {

namespace {

using namespace Synth;

// Equal-tempered notes.
constexpr float C5 = 523, E5 = 659, G5 = 784, C6 = 1047, E6 = 1319, G6 = 1568, C7 = 2093;

constexpr bool Rising = true, Falling = false;
constexpr bool Bells = false, Bloops = true;

template <std::size_t N>
Sound ArpOf(BellBank& bells, const std::array<float, N>& notes, float step, float noteDuration, float volume,
            bool bloops) {
    return Arp(notes, step, noteDuration, volume, bloops, bells);
}

// Every noisy call is its own statement: the order of draws is the order written here.
const std::array<SoundRecipe, 20> Recipes{{
    {"bouton", [](SubtractiveRandom&, BellBank&) { return Bloop(950, 720, 0.07f, 0.16f); }},
    {"fenetre", [](SubtractiveRandom&, BellBank&) { return Echo(Bloop(520, 680, 0.1f, 0.2f), 0.09f, 0.25f, 3); }},
    {"paquet-ouvert",
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound whoosh = Whoosh(random, 0.4f, 0.22f, Rising);
         return Echo(Mix(whoosh, Delay(bells.Bell(C6, 0.7f, 0.18f), 0.32f)), 0.11f, 0.3f, 3);
     }},
    {"carte-retournee",
     [](SubtractiveRandom& random, BellBank&) {
         const Sound bloop = Bloop(700, 540, 0.14f, 0.26f);
         return Mix(bloop, Whoosh(random, 0.08f, 0.06f, Falling));
     }},
    {"carte-rare",
     [](SubtractiveRandom&, BellBank& bells) {
         return Echo(ArpOf(bells, std::array{E6, G6, C7}, 0.06f, 0.6f, 0.17f, Bells), 0.1f, 0.3f, 3);
     }},
    {"nouvelle-carte",
     [](SubtractiveRandom&, BellBank& bells) {
         return Echo(ArpOf(bells, std::array<float, 4>{G6, C7, 2637, 3136}, 0.05f, 0.8f, 0.15f, Bells), 0.12f, 0.35f, 3);
     }},
    {"cartes-rangees",
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound whoosh = Whoosh(random, 0.3f, 0.16f, Falling);
         return Mix(whoosh, ArpOf(bells, std::array<float, 3>{880, 740, 587}, 0.06f, 0.25f, 0.12f, Bloops));
     }},
    {"serie-terminee",
     [](SubtractiveRandom&, BellBank& bells) {
         return Echo(ArpOf(bells, std::array{C5, E5, G5, C6, E6, G6}, 0.09f, 1.2f, 0.17f, Bells), 0.14f, 0.35f, 3);
     }},
    {"energie",
     [](SubtractiveRandom&, BellBank& bells) {
         return Echo(ArpOf(bells, std::array<float, 2>{1760, 2637}, 0.05f, 0.45f, 0.15f, Bells), 0.08f, 0.25f, 3);
     }},
    {"mini-jeu",
     [](SubtractiveRandom&, BellBank& bells) {
         return Echo(ArpOf(bells, std::array<float, 3>{G5, 988, 1175}, 0.08f, 0.6f, 0.17f, Bells), 0.1f, 0.3f, 3);
     }},
    {"glitch",
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound glitch = Glitch(random, 0.6f, 0.12f);
         return Echo(Mix(glitch, bells.Bell(220, 1.2f, 0.2f)), 0.13f, 0.35f, 3);
     }},
    {"planche",
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound whoosh = Whoosh(random, 0.9f, 0.2f, Rising);
         const Sound arp = ArpOf(bells, std::array{C5, E5, G5, C6, E6, G6, C7}, 0.07f, 1.0f, 0.14f, Bells);
         return Echo(Mix(whoosh, Delay(arp, 0.35f)), 0.12f, 0.35f, 3);
     }},
    {"pret",
     [](SubtractiveRandom&, BellBank& bells) {
         return Echo(ArpOf(bells, std::array<float, 2>{G5, 1175}, 0.12f, 0.4f, 0.16f, Bells), 0.1f, 0.25f, 3);
     }},
    {"reussite", [](SubtractiveRandom&, BellBank& bells) { return bells.Bell(E6, 0.35f, 0.13f); }},
    {"rate", [](SubtractiveRandom&, BellBank&) { return Bloop(320, 190, 0.18f, 0.16f); }},
    {"prout", [](SubtractiveRandom& random, BellBank&) { return Fart(random, 0.42f, 78, 0.32f); }},
    {"propulsion", [](SubtractiveRandom& random, BellBank&) { return Fart(random, 0.16f, 120, 0.24f); }},
    {"chasse",
     [](SubtractiveRandom& random, BellBank&) {
         const Sound whoosh = Whoosh(random, 0.7f, 0.26f, Falling);
         const Sound bubbles = Bubbles(random, 0.6f, 0.12f);
         return Mix(whoosh, bubbles);
     }},
    {"alchimie",
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound bubbles = Bubbles(random, 1.2f, 0.14f);
         const Sound arp = ArpOf(bells, std::array{C5, G5, C6, G6}, 0.08f, 0.8f, 0.15f, Bells);
         return Echo(Mix(bubbles, Delay(arp, 1.1f)), 0.12f, 0.35f, 3);
     }},
    {"aura",
     [](SubtractiveRandom&, BellBank& bells) {
         return Echo(ArpOf(bells, std::array<float, 2>{G6, 2349}, 0.04f, 0.5f, 0.13f, Bells), 0.08f, 0.3f, 3);
     }},
}};

}  // namespace

std::span<const SoundRecipe> SoundRecipes() { return Recipes; }

Sound SynthesiseClip(const SoundRecipe& recipe, SubtractiveRandom& random, Synth::BellBank& bells) {
    Sound sound = recipe.synthesise(random, bells);
    Soften(sound);
    return sound;
}

}  // namespace ZimbryCards::App
