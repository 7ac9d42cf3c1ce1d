#include "audio/sound_recipes.h"

#include <array>
#include <vector>

#include "audio/noise_primitives.h"
#include "audio/sound_primitives.h"

namespace ZimbryCards::App {

namespace {

using namespace Synth;

// Equal-tempered notes.
constexpr float C5 = 523, E5 = 659, G5 = 784, C6 = 1047, E6 = 1319, G6 = 1568, C7 = 2093;

constexpr bool Rising = true, Falling = false;
constexpr bool Draws = true, Pure = false;

struct ArpSpec {
    std::span<const float> notes;
    float step, noteDuration, volume;
    bool bloops;
};

struct BellSpec {
    float freq, duration, volume;
};

constexpr std::array RareNotes{E6, G6, C7};
constexpr std::array NewNotes{G6, C7, 2637.0f, 3136.0f};
constexpr std::array StoredNotes{880.0f, 740.0f, 587.0f};
constexpr std::array SeriesNotes{C5, E5, G5, C6, E6, G6};
constexpr std::array EnergyNotes{1760.0f, 2637.0f};
constexpr std::array MiniGameNotes{G5, 988.0f, 1175.0f};
constexpr std::array SheetNotes{C5, E5, G5, C6, E6, G6, C7};
constexpr std::array ReadyNotes{G5, 1175.0f};
constexpr std::array AlchemyNotes{C5, G5, C6, G6};
constexpr std::array AuraNotes{G6, 2349.0f};

constexpr ArpSpec RareArp{RareNotes, 0.06f, 0.6f, 0.17f, false};
constexpr ArpSpec NewArp{NewNotes, 0.05f, 0.8f, 0.15f, false};
constexpr ArpSpec StoredArp{StoredNotes, 0.06f, 0.25f, 0.12f, true};
constexpr ArpSpec SeriesArp{SeriesNotes, 0.09f, 1.2f, 0.17f, false};
constexpr ArpSpec EnergyArp{EnergyNotes, 0.05f, 0.45f, 0.15f, false};
constexpr ArpSpec MiniGameArp{MiniGameNotes, 0.08f, 0.6f, 0.17f, false};
constexpr ArpSpec SheetArp{SheetNotes, 0.07f, 1.0f, 0.14f, false};
constexpr ArpSpec ReadyArp{ReadyNotes, 0.12f, 0.4f, 0.16f, false};
constexpr ArpSpec AlchemyArp{AlchemyNotes, 0.08f, 0.8f, 0.15f, false};
constexpr ArpSpec AuraArp{AuraNotes, 0.04f, 0.5f, 0.13f, false};
constexpr ArpSpec Arps[] = {RareArp, NewArp, StoredArp, SeriesArp, EnergyArp,
                            MiniGameArp, SheetArp, ReadyArp, AlchemyArp, AuraArp};

constexpr BellSpec PackBell{C6, 0.7f, 0.18f};
constexpr BellSpec GlitchBell{220, 1.2f, 0.2f};
constexpr BellSpec SuccessBell{E6, 0.35f, 0.13f};
constexpr BellSpec LoneBells[] = {PackBell, GlitchBell, SuccessBell};

Sound ArpOf(BellBank& bells, const ArpSpec& arp) {
    return Arp(arp.notes, arp.step, arp.noteDuration, arp.volume, arp.bloops, bells);
}

Sound BellOf(BellBank& bells, const BellSpec& bell) { return bells.Bell(bell.freq, bell.duration, bell.volume); }

// Every noisy call is its own statement: the order of draws is the order written here.
const std::array<SoundRecipe, 20> Recipes{{
    {"bouton", Pure, [](SubtractiveRandom&, BellBank&) { return Bloop(950, 720, 0.07f, 0.16f); }},
    {"fenetre", Pure, [](SubtractiveRandom&, BellBank&) { return Echo(Bloop(520, 680, 0.1f, 0.2f), 0.09f, 0.25f, 3); }},
    {"paquet-ouvert", Draws,
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound whoosh = Whoosh(random, 0.4f, 0.22f, Rising);
         return Echo(Mix(whoosh, Delay(BellOf(bells, PackBell), 0.32f)), 0.11f, 0.3f, 3);
     }},
    {"carte-retournee", Draws,
     [](SubtractiveRandom& random, BellBank&) {
         const Sound bloop = Bloop(700, 540, 0.14f, 0.26f);
         return Mix(bloop, Whoosh(random, 0.08f, 0.06f, Falling));
     }},
    {"carte-rare", Pure,
     [](SubtractiveRandom&, BellBank& bells) { return Echo(ArpOf(bells, RareArp), 0.1f, 0.3f, 3); }},
    {"nouvelle-carte", Pure,
     [](SubtractiveRandom&, BellBank& bells) { return Echo(ArpOf(bells, NewArp), 0.12f, 0.35f, 3); }},
    {"cartes-rangees", Draws,
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound whoosh = Whoosh(random, 0.3f, 0.16f, Falling);
         return Mix(whoosh, ArpOf(bells, StoredArp));
     }},
    {"serie-terminee", Pure,
     [](SubtractiveRandom&, BellBank& bells) { return Echo(ArpOf(bells, SeriesArp), 0.14f, 0.35f, 3); }},
    {"energie", Pure,
     [](SubtractiveRandom&, BellBank& bells) { return Echo(ArpOf(bells, EnergyArp), 0.08f, 0.25f, 3); }},
    {"mini-jeu", Pure,
     [](SubtractiveRandom&, BellBank& bells) { return Echo(ArpOf(bells, MiniGameArp), 0.1f, 0.3f, 3); }},
    {"glitch", Draws,
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound glitch = Glitch(random, 0.6f, 0.12f);
         return Echo(Mix(glitch, BellOf(bells, GlitchBell)), 0.13f, 0.35f, 3);
     }},
    {"planche", Draws,
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound whoosh = Whoosh(random, 0.9f, 0.2f, Rising);
         return Echo(Mix(whoosh, Delay(ArpOf(bells, SheetArp), 0.35f)), 0.12f, 0.35f, 3);
     }},
    {"pret", Pure, [](SubtractiveRandom&, BellBank& bells) { return Echo(ArpOf(bells, ReadyArp), 0.1f, 0.25f, 3); }},
    {"reussite", Pure, [](SubtractiveRandom&, BellBank& bells) { return BellOf(bells, SuccessBell); }},
    {"rate", Pure, [](SubtractiveRandom&, BellBank&) { return Bloop(320, 190, 0.18f, 0.16f); }},
    {"prout", Draws, [](SubtractiveRandom& random, BellBank&) { return Fart(random, 0.42f, 78, 0.32f); }},
    {"propulsion", Draws, [](SubtractiveRandom& random, BellBank&) { return Fart(random, 0.16f, 120, 0.24f); }},
    {"chasse", Draws,
     [](SubtractiveRandom& random, BellBank&) {
         const Sound whoosh = Whoosh(random, 0.7f, 0.26f, Falling);
         const Sound bubbles = Bubbles(random, 0.6f, 0.12f);
         return Mix(whoosh, bubbles);
     }},
    {"alchimie", Draws,
     [](SubtractiveRandom& random, BellBank& bells) {
         const Sound bubbles = Bubbles(random, 1.2f, 0.14f);
         return Echo(Mix(bubbles, Delay(ArpOf(bells, AlchemyArp), 1.1f)), 0.12f, 0.35f, 3);
     }},
    {"aura", Pure, [](SubtractiveRandom&, BellBank& bells) { return Echo(ArpOf(bells, AuraArp), 0.08f, 0.3f, 3); }},
}};

std::vector<BellNeed> CollectBells() {
    std::vector<BellNeed> needs;
    for (const ArpSpec& arp : Arps)
        if (!arp.bloops)
            for (float note : arp.notes) needs.push_back({note, arp.noteDuration});
    for (const BellSpec& bell : LoneBells) needs.push_back({bell.freq, bell.duration});
    return needs;
}

}  // namespace

std::span<const SoundRecipe> SoundRecipes() { return Recipes; }

std::span<const BellNeed> SoundRecipeBells() {
    static const std::vector<BellNeed> needs = CollectBells();
    return needs;
}

Sound SynthesiseClip(const SoundRecipe& recipe, SubtractiveRandom& random, Synth::BellBank& bells) {
    Sound sound = recipe.synthesise(random, bells);
    Soften(sound);
    return sound;
}

}  // namespace ZimbryCards::App
