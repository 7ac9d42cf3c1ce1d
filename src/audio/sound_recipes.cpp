/*
 * Defines the sound effects as a table of two-stage recipes: a draw function takes noise from the
 * shared generator, and a finish function mixes it with bells, arpeggios and echoes. The note and
 * bell constants feed both the finish functions and the list of bells to prepare, so the two agree
 * on pitch and duration. SynthesiseRaw runs the stages in order and SynthesiseClip softens the
 * result. Draws depend on the generator's state, so table order and the order inside each draw
 * function both shape the samples.
 */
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

// Readable names for the last argument of Whoosh.
constexpr bool Rising = true, Falling = false;

// The notes are a view, not a copy, so the array behind them must outlive the spec; the arrays
// below last for the whole run.
struct ArpSpec {
    std::span<const float> notes;
    float step, noteDuration, volume;
    bool bloops;
};

struct BellSpec {
    float freq, duration, volume;
};

// The element type is deduced from the entries, which must all be float: a bare 2637 among them
// would not compile.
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
// CollectBells walks this list, so an arpeggio used by a recipe but left out here would be missing
// from the bells announced for preparation.
constexpr ArpSpec Arps[] = {RareArp, NewArp, StoredArp, SeriesArp, EnergyArp,
                            MiniGameArp, SheetArp, ReadyArp, AlchemyArp, AuraArp};

constexpr BellSpec PackBell{C6, 0.7f, 0.18f};
constexpr BellSpec GlitchBell{220, 1.2f, 0.2f};
constexpr BellSpec SuccessBell{E6, 0.35f, 0.13f};
// The same rule holds for single bells played outside an arpeggio.
constexpr BellSpec LoneBells[] = {PackBell, GlitchBell, SuccessBell};

Sound ArpOf(BellBank& bells, const ArpSpec& arp) {
    return Arp(arp.notes, arp.step, arp.noteDuration, arp.volume, arp.bloops, bells);
}

Sound BellOf(BellBank& bells, const BellSpec& bell) { return bells.Bell(bell.freq, bell.duration, bell.volume); }

// Moves the samples in; a braced initialiser list would copy them.
Noise One(Sound sound) {
    Noise noise;
    noise.push_back(std::move(sound));
    return noise;
}

// Every draw is its own statement: the order of draws is the order written here.
const std::array<SoundRecipe, 20> Recipes{{
    {"bouton", nullptr, [](const Noise&, BellBank&) { return Bloop(950, 720, 0.07f, 0.16f); }},
    {"fenetre", nullptr,
     [](const Noise&, BellBank&) { return Echo(Bloop(520, 680, 0.1f, 0.2f), 0.09f, 0.25f, 3); }},
    {"paquet-ouvert", [](SubtractiveRandom& random) { return One(Whoosh(random, 0.4f, 0.22f, Rising)); },
     [](const Noise& whoosh, BellBank& bells) {
         // The bell enters 0.32 s in. Mixing before the echo makes the three repeats carry both
         // the noise and the bell, and adds 0.33 s of tail.
         return Echo(Mix(whoosh[0], Delay(BellOf(bells, PackBell), 0.32f)), 0.11f, 0.3f, 3);
     }},
    {"carte-retournee", [](SubtractiveRandom& random) { return One(Whoosh(random, 0.08f, 0.06f, Falling)); },
     [](const Noise& whoosh, BellBank&) { return Mix(Bloop(700, 540, 0.14f, 0.26f), whoosh[0]); }},
    {"carte-rare", nullptr, [](const Noise&, BellBank& bells) { return Echo(ArpOf(bells, RareArp), 0.1f, 0.3f, 3); }},
    {"nouvelle-carte", nullptr,
     [](const Noise&, BellBank& bells) { return Echo(ArpOf(bells, NewArp), 0.12f, 0.35f, 3); }},
    {"cartes-rangees", [](SubtractiveRandom& random) { return One(Whoosh(random, 0.3f, 0.16f, Falling)); },
     [](const Noise& whoosh, BellBank& bells) { return Mix(whoosh[0], ArpOf(bells, StoredArp)); }},
    {"serie-terminee", nullptr,
     [](const Noise&, BellBank& bells) { return Echo(ArpOf(bells, SeriesArp), 0.14f, 0.35f, 3); }},
    {"energie", nullptr,
     [](const Noise&, BellBank& bells) { return Echo(ArpOf(bells, EnergyArp), 0.08f, 0.25f, 3); }},
    {"mini-jeu", nullptr,
     [](const Noise&, BellBank& bells) { return Echo(ArpOf(bells, MiniGameArp), 0.1f, 0.3f, 3); }},
    {"glitch", [](SubtractiveRandom& random) { return One(Glitch(random, 0.6f, 0.12f)); },
     [](const Noise& glitch, BellBank& bells) {
         // Noise and bell start together here, with no delay between them.
         return Echo(Mix(glitch[0], BellOf(bells, GlitchBell)), 0.13f, 0.35f, 3);
     }},
    {"planche", [](SubtractiveRandom& random) { return One(Whoosh(random, 0.9f, 0.2f, Rising)); },
     [](const Noise& whoosh, BellBank& bells) {
         // The arpeggio lasts 6 * 0.07 + 1.0 = 1.42 s and starts at 0.35 s, so it ends at 1.77 s,
         // before 0.36 s of echo tail.
         return Echo(Mix(whoosh[0], Delay(ArpOf(bells, SheetArp), 0.35f)), 0.12f, 0.35f, 3);
     }},
    {"pret", nullptr, [](const Noise&, BellBank& bells) { return Echo(ArpOf(bells, ReadyArp), 0.1f, 0.25f, 3); }},
    {"reussite", nullptr, [](const Noise&, BellBank& bells) { return BellOf(bells, SuccessBell); }},
    {"rate", nullptr, [](const Noise&, BellBank&) { return Bloop(320, 190, 0.18f, 0.16f); }},
    {"prout", [](SubtractiveRandom& random) { return One(Fart(random, 0.42f, 78, 0.32f)); },
     [](const Noise& fart, BellBank&) { return fart[0]; }},
    {"propulsion", [](SubtractiveRandom& random) { return One(Fart(random, 0.16f, 120, 0.24f)); },
     [](const Noise& fart, BellBank&) { return fart[0]; }},
    {"chasse",
     [](SubtractiveRandom& random) {
         // The whoosh must be drawn before the bubbles: swapping them would give each other random
         // numbers and also exchange noise[0] and noise[1] for the finish stage.
         Noise noise;
         noise.push_back(Whoosh(random, 0.7f, 0.26f, Falling));
         noise.push_back(Bubbles(random, 0.6f, 0.12f));
         return noise;
     },
     [](const Noise& noise, BellBank&) { return Mix(noise[0], noise[1]); }},
    {"alchimie", [](SubtractiveRandom& random) { return One(Bubbles(random, 1.2f, 0.14f)); },
     [](const Noise& bubbles, BellBank& bells) {
         // The notes wait 1.1 s, so the bubbles are heard alone first.
         return Echo(Mix(bubbles[0], Delay(ArpOf(bells, AlchemyArp), 1.1f)), 0.12f, 0.35f, 3);
     }},
    {"aura", nullptr, [](const Noise&, BellBank& bells) { return Echo(ArpOf(bells, AuraArp), 0.08f, 0.3f, 3); }},
}};

// Lists frequency and duration only, since volume is not part of a need. Arpeggios made of bloops
// are skipped because they take nothing from the bank. Repeats are kept: 1568 at 0.8 s comes from
// both NewArp and AlchemyArp.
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

// The list is built on the first call and kept for the run, so the returned view stays valid.
std::span<const BellNeed> SoundRecipeBells() {
    static const std::vector<BellNeed> needs = CollectBells();
    return needs;
}

// A recipe without a draw function leaves the generator untouched and gets an empty Noise, so its
// finish function must not index it. The noise is complete before finish starts.
Sound SynthesiseRaw(const SoundRecipe& recipe, SubtractiveRandom& random, Synth::BellBank& bells) {
    const Noise noise = recipe.draw ? recipe.draw(random) : Noise();
    return recipe.finish(noise, bells);
}

// Softening comes after the echoes, so the closing fade falls on the end of the last repeat rather
// than on the dry sound.
Sound SynthesiseClip(const SoundRecipe& recipe, SubtractiveRandom& random, Synth::BellBank& bells) {
    Sound sound = SynthesiseRaw(recipe, random, bells);
    Soften(sound);
    return sound;
}

}  // namespace ZimbryCards::App
