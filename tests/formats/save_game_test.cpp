/*
 * Checks that a player's state survives being saved as JSON text and loaded again, and that bad
 * saves are refused with an exact message. Two golden texts fix the layout, key order and sorting
 * of the file; ExpectSamePlayer and EntriesOf then compare the loaded model with one built
 * directly. Further tests cover extreme and malformed values, defaults for optional keys,
 * migration from older versions and the error messages. Many of them build their input with the
 * local Save helper, whose extra members can replace the ones it has already written.
 */
#include "formats/save_game.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "error_text.h"

namespace ZimbryCards::Core {
namespace {

using Testing::MessageOf;

const UtcTime Start = UtcTime::FromCivil(2024, 1, 1);

// Copies the entries into plain tuples that compare by value. The order of iteration is kept, so a
// comparison also checks how the collection is sorted.
std::vector<std::tuple<std::string, Variant, int>> EntriesOf(const Collection& c) {
    std::vector<std::tuple<std::string, Variant, int>> out;
    for (const CollectionEntry e : c.Entries()) out.emplace_back(e.CardId, e.Variant, e.Count);
    return out;
}

// Compares everything but the collection, which the tests check through EntriesOf. A failed ASSERT
// in here ends only this helper, not the test that called it.
void ExpectSamePlayer(const PlayerState& a, const PlayerState& b) {
    EXPECT_EQ(a.FirstLaunchUtc(), b.FirstLaunchUtc());
    EXPECT_EQ(a.LastSeenUtc(), b.LastSeenUtc());
    EXPECT_EQ(a.Energy().Current(), b.Energy().Current());
    EXPECT_EQ(a.Energy().LastRegenUtc(), b.Energy().LastRegenUtc());
    EXPECT_EQ(a.Daily().Cycle(), b.Daily().Cycle());
    EXPECT_EQ(a.Daily().RewardedAdsWatched(), b.Daily().RewardedAdsWatched());
    EXPECT_EQ(a.Daily().MiniGameEnergy(), b.Daily().MiniGameEnergy());
    EXPECT_EQ(a.Daily().RecycleEnergy(), b.Daily().RecycleEnergy());
    EXPECT_EQ(a.PacksSinceLegendary(), b.PacksSinceLegendary());
    EXPECT_EQ(a.PacksOpened(), b.PacksOpened());
    EXPECT_EQ(a.SheetPacksOpened(), b.SheetPacksOpened());
    EXPECT_EQ(a.ReserveBoostUntilUtc(), b.ReserveBoostUntilUtc());
    EXPECT_EQ(a.RegenBoostUntilUtc(), b.RegenBoostUntilUtc());
    EXPECT_EQ(a.FrenzyUntilUtc(), b.FrenzyUntilUtc());
    EXPECT_EQ(a.FrenzyReadyUtc(), b.FrenzyReadyUtc());
    EXPECT_EQ(a.PacksUntilMiniGame(), b.PacksUntilMiniGame());
    EXPECT_EQ(a.PacksUntilAdOffer(), b.PacksUntilAdOffer());
    EXPECT_EQ(a.PendingMiniGame(), b.PendingMiniGame());
    EXPECT_EQ(a.BonusPacks(), b.BonusPacks());
    EXPECT_EQ(a.CompletedSeries(), b.CompletedSeries());
    EXPECT_EQ(a.QuickRevealUntilUtc(), b.QuickRevealUntilUtc());
    // With equal sizes, finding each slot of a in b is enough to prove that both hold the same
    // slots.
    ASSERT_EQ(a.Showcase().size(), b.Showcase().size());
    for (const auto& [slot, look] : a.Showcase()) {
        // Checked before at(), which would throw on a missing slot.
        ASSERT_TRUE(b.Showcase().count(slot)) << slot;
        EXPECT_EQ(b.Showcase().at(slot), look);
        // The file stores no copy count for a showcase entry, so a loaded look has to carry 0.
        EXPECT_EQ(b.Showcase().at(slot).Copies(), 0);
    }
}

// The exact text expected for a new player, down to key order, indentation and the final line
// break. A time that was never set is written as year 1, and the pending mini-game as null instead
// of being left out.
const char* const NewPlayerText = R"({
  "version": 2,
  "energie": {
    "actuelle": 100,
    "derniereRecharge": "2024-01-01T00:00:00.000Z"
  },
  "premierLancement": "2024-01-01T00:00:00.000Z",
  "derniereHeureVue": "2024-01-01T00:00:00.000Z",
  "jour": {
    "cycle": 0,
    "pubs": 0,
    "energieMiniJeux": 0,
    "energieRecyclage": 0
  },
  "paquetsOuverts": 0,
  "paquetsDePlanche": 0,
  "paquetsSansLegendaire": 0,
  "paquetsBonus": 0,
  "revelationRapideJusqua": "0001-01-01T00:00:00.000Z",
  "miniJeuEnAttente": null,
  "reserveDoubleeJusqua": "0001-01-01T00:00:00.000Z",
  "rechargeRapideJusqua": "0001-01-01T00:00:00.000Z",
  "frenesieJusqua": "0001-01-01T00:00:00.000Z",
  "frenesiePossibleA": "0001-01-01T00:00:00.000Z",
  "paquetsAvantPropositionPub": 0,
  "paquetsAvantMiniJeu": 0,
  "vitrine": [],
  "seriesTerminees": [],
  "collection": []
}
)";

// The expected text for a player with most fields in use. Showcase entries are ordered by slot,
// completed series by id, and the collection by card id with the plain copy of 002 before its
// variant. A counter may be negative, as "paquetsAvantMiniJeu" shows.
const char* const SmallPlayerText = R"({
  "version": 2,
  "energie": {
    "actuelle": 37,
    "derniereRecharge": "2024-01-02T03:04:05.678Z"
  },
  "premierLancement": "2024-01-01T00:00:00.000Z",
  "derniereHeureVue": "2024-01-03T10:00:00.001Z",
  "jour": {
    "cycle": 2,
    "pubs": 3,
    "energieMiniJeux": 40,
    "energieRecyclage": 15
  },
  "paquetsOuverts": 12,
  "paquetsDePlanche": 1,
  "paquetsSansLegendaire": 7,
  "paquetsBonus": 2,
  "revelationRapideJusqua": "2024-01-03T10:30:00.000Z",
  "miniJeuEnAttente": "FartJet",
  "reserveDoubleeJusqua": "2024-01-03T11:00:00.000Z",
  "rechargeRapideJusqua": "0001-01-01T00:00:00.000Z",
  "frenesieJusqua": "2024-01-03T10:05:00.000Z",
  "frenesiePossibleA": "2024-01-04T10:00:00.000Z",
  "paquetsAvantPropositionPub": 4,
  "paquetsAvantMiniJeu": -1,
  "vitrine": [
    {
      "emplacement": 0,
      "carte": "002",
      "variantes": ["Shiny", "Foil"]
    },
    {
      "emplacement": 5,
      "carte": "001",
      "variantes": ["Golden"]
    }
  ],
  "seriesTerminees": ["aura-maximale", "cour-de-recre"],
  "collection": [
    {
      "carte": "001",
      "variantes": ["Golden"],
      "exemplaires": 1
    },
    {
      "carte": "002",
      "variantes": [],
      "exemplaires": 3
    },
    {
      "carte": "002",
      "variantes": ["Shiny", "Foil"],
      "exemplaires": 1
    },
    {
      "carte": "003",
      "variantes": ["Shiny", "Holo", "Glitched"],
      "exemplaires": 2
    }
  ]
}
)";

// The player of SmallPlayerText, built through the model; copies are added out of order.
PlayerState SmallPlayer() {
    // The extra 4,321 ticks are 0.4321 ms, finer than the file can hold, so they show that saving
    // cuts a time down to the millisecond.
    PlayerState p(37, UtcTime::FromCivil(2024, 1, 2, 3, 4, 5, 678) + Duration::FromTicks(4321));
    p.SetFirstLaunchUtc(Start);
    p.SetLastSeenUtc(UtcTime::FromCivil(2024, 1, 3, 10, 0, 0, 1));
    // The arguments are the cycle, the ads watched, the mini-game energy and the recycling energy,
    // in the order of the "jour" object.
    p.Daily().Restore(2, 3, 40, 15);
    p.SetPacksOpened(12);
    p.SetSheetPacksOpened(1);
    p.SetPacksSinceLegendary(7);
    p.SetBonusPacks(2);
    p.SetQuickRevealUntilUtc(UtcTime::FromCivil(2024, 1, 3, 10, 30));
    p.SetPendingMiniGame(MiniGame::FartJet);
    p.SetReserveBoostUntilUtc(UtcTime::FromCivil(2024, 1, 3, 11, 0));
    p.SetFrenzyUntilUtc(UtcTime::FromCivil(2024, 1, 3, 10, 5));
    p.SetFrenzyReadyUtc(UtcTime::FromCivil(2024, 1, 4, 10, 0));
    p.SetPacksUntilAdOffer(4);
    p.SetPacksUntilMiniGame(-1);
    // The flags are combined in another order than the file lists them, since the names are
    // written in a fixed order.
    p.Collection().Add("003", Variant::Glitched | Variant::Shiny | Variant::Holo, 2);
    p.Collection().Add("002", Variant::Normal, 3);
    p.Collection().Add("002", Variant::Shiny | Variant::Foil, 1);
    p.Collection().Add("001", Variant::Golden, 1);
    // Slot 5 goes in before slot 0, and the series below go in against their alphabetical order,
    // so the expected text also proves the sorting.
    p.Showcase().insert_or_assign(5, CardLook("001", Variant::Golden, 0));
    p.Showcase().insert_or_assign(0, CardLook("002", Variant::Shiny | Variant::Foil, 0));
    p.CompletedSeries().insert("cour-de-recre");
    p.CompletedSeries().insert("aura-maximale");
    return p;
}

TEST(SaveGame, NewPlayerGolden) {
    const PlayerState fresh(100, Start);
    EXPECT_EQ(SaveGame::Save(fresh), NewPlayerText);
    // Loads the literal text and not the output of Save, so the reader is checked apart from the
    // writer.
    const PlayerState loaded = SaveGame::Load(NewPlayerText);
    ExpectSamePlayer(fresh, loaded);
    EXPECT_TRUE(loaded.FrenzyUntilUtc().IsNever());
    EXPECT_FALSE(loaded.PendingMiniGame().has_value());
}

TEST(SaveGame, SmallPlayerGoldenRoundTrip) {
    const std::string written = SaveGame::Save(SmallPlayer());
    EXPECT_EQ(written, SmallPlayerText);
    const PlayerState loaded = SaveGame::Load(written);
    // Saving again has to give the same text, so whatever the first save cuts off is lost only
    // once.
    EXPECT_EQ(SaveGame::Save(loaded), written);

    // Every field comes back, times truncated to the millisecond.
    PlayerState expected = SmallPlayer();
    // The one field where the loaded player differs from SmallPlayer(): its ticks below the
    // millisecond are gone.
    expected.Energy().SetLastRegenUtc(UtcTime::FromCivil(2024, 1, 2, 3, 4, 5, 678));
    ExpectSamePlayer(expected, loaded);
    // Entries come back in the order of the file (sorted), with their counts and badges.
    EXPECT_EQ(EntriesOf(loaded.Collection()),
              (std::vector<std::tuple<std::string, Variant, int>>{
                  {"001", Variant::Golden, 1},
                  {"002", Variant::Normal, 3},
                  {"002", Variant::Shiny | Variant::Foil, 1},
                  {"003", Variant::Shiny | Variant::Holo | Variant::Glitched, 2}}));
    // The badges of a card combine the variants of all its copies. The three plain copies add
    // nothing, and the single Shiny and Foil copy adds both flags.
    EXPECT_EQ(loaded.Collection().Badges("002"), Variant::Shiny | Variant::Foil);
}

TEST(SaveGame, EveryMiniGameAndOrdinalSorting) {
    // The list is written by hand, so a new mini-game is covered only once it is added here.
    for (MiniGame g : {MiniGame::CushionFart, MiniGame::Flush, MiniGame::FartJet, MiniGame::AuraBattle}) {
        PlayerState p(1, Start);
        p.SetPendingMiniGame(g);
        EXPECT_EQ(SaveGame::Load(SaveGame::Save(p)).PendingMiniGame(), g);
    }
    // Ordinal order of UTF-16 code units: a supplementary character (a surrogate pair) sorts
    // before U+FF21, unlike in code-point or UTF-8 byte order.
    PlayerState p(1, Start);
    // Inserted in the reverse of the expected order. The first code units are 5A for Z, 61 for a,
    // E9 for é, D83D for the surrogate pair and FF21 for the last one, which gives the order
    // checked below.
    for (const char* id : {"\U0001F600", "\uFF21", "é", "a", "Z"}) {
        p.Collection().Add(id, Variant::Normal, 1);
        p.CompletedSeries().insert(id);
    }
    const PlayerState loaded = SaveGame::Load(SaveGame::Save(p));
    std::vector<std::string> ids;
    for (const CollectionEntry e : loaded.Collection().Entries()) ids.push_back(e.CardId);
    EXPECT_EQ(ids, (std::vector<std::string>{"Z", "a", "é", "\U0001F600", "\uFF21"}));
}

TEST(SaveGame, MalformedIdsStayDistinctAndSorted) {
    // Bytes that are not UTF-8 decode alike as replacement characters; ids made of them must
    // still neither merge in the completed set nor break the sort of the collection.
    const std::vector<std::string> ids{"\xE1\x80", "\xE1\x81", "\xE1\x80" "A", "\xEF\xBF", "\xEF\xBF\xBD\x80",
                                       "\xEE\x81", "\xEE\x81\x81\xEE", "\x80", "\xEF\xBF\xBD"};
    PlayerState p(1, Start);
    for (int round = 0; round < 3; ++round)
        for (const std::string& id : ids) {
            // Adds zero, one or two continuation bytes, which turns the nine ids into 27 strings,
            // some of which differ only in bytes that do not decode.
            const std::string longer = id + std::string(static_cast<size_t>(round), '\xBF');
            p.Collection().Add(longer, Variant::Normal, 1);
            p.CompletedSeries().insert(longer);
        }
    // Checks the set in memory first. If ids had already merged here, the counts after loading
    // would prove nothing about the file.
    ASSERT_EQ(p.CompletedSeries().size(), 3 * ids.size());
    const std::string written = SaveGame::Save(p);
    const PlayerState loaded = SaveGame::Load(written);
    EXPECT_EQ(loaded.CompletedSeries().size(), 3 * ids.size());
    EXPECT_EQ(EntriesOf(loaded.Collection()).size(), 3 * ids.size());
    // Equal text after a second save shows that the order is stable even among ids that decode
    // alike.
    EXPECT_EQ(SaveGame::Save(loaded), written);
}

TEST(SaveGame, SmallestIntStillLoads) {
    // The reader refuses -2147483648, so a counter that reached it must not make the save unreadable.
    constexpr int Lowest = std::numeric_limits<int>::min();
    // Sets the starting energy to the lowest int as well, so each counter below is tested at that
    // value.
    PlayerState p(Lowest, Start);
    p.Daily().Restore(Lowest, Lowest, Lowest, Lowest);
    p.SetPacksOpened(Lowest);
    p.SetSheetPacksOpened(Lowest);
    p.SetPacksSinceLegendary(Lowest);
    p.SetBonusPacks(Lowest);
    p.SetPacksUntilAdOffer(Lowest);
    p.SetPacksUntilMiniGame(Lowest);
    p.Collection().Add("001", Variant::Normal, 1);
    // The slot number is a key and not a counter, but it goes through the same reader and needs
    // the same treatment.
    p.Showcase().insert_or_assign(Lowest, CardLook("001", Variant::Normal, 0));
    const PlayerState loaded = SaveGame::Load(SaveGame::Save(p));
    // Each value comes back as -2147483647, the smallest the reader accepts: one unit is lost
    // instead of the whole save.
    constexpr int Floor = Lowest + 1;
    EXPECT_EQ(loaded.Energy().Current(), Floor);
    EXPECT_EQ(loaded.Daily().Cycle(), Floor);
    EXPECT_EQ(loaded.Daily().RewardedAdsWatched(), Floor);
    EXPECT_EQ(loaded.Daily().MiniGameEnergy(), Floor);
    EXPECT_EQ(loaded.Daily().RecycleEnergy(), Floor);
    EXPECT_EQ(loaded.PacksOpened(), Floor);
    EXPECT_EQ(loaded.SheetPacksOpened(), Floor);
    EXPECT_EQ(loaded.PacksSinceLegendary(), Floor);
    EXPECT_EQ(loaded.BonusPacks(), Floor);
    EXPECT_EQ(loaded.PacksUntilAdOffer(), Floor);
    EXPECT_EQ(loaded.PacksUntilMiniGame(), Floor);
    EXPECT_EQ(loaded.Showcase().count(Floor), 1u);
}

TEST(SaveGame, VariantNames) {
    // Normal is the absence of flags, so it gives an empty list and not a name.
    EXPECT_TRUE(SaveGame::VariantNames(Variant::Normal).empty());
    EXPECT_EQ(SaveGame::VariantNames(Variant::Glitched | Variant::Shiny | Variant::Holo),
              (std::vector<std::string>{"Shiny", "Holo", "Glitched"}));
    // 511 is 2^9 - 1, all nine flags set, so this fixes the spelling and the order of every name
    // the file may contain.
    EXPECT_EQ(SaveGame::VariantNames(static_cast<Variant>(511)),
              (std::vector<std::string>{"Shiny", "Foil", "Holo", "Iridescent", "Golden", "GoldFoil", "HoloGold",
                                        "IridescentGold", "Glitched"}));
}

// A minimal valid save with `extra` members appended to the root.
std::string Save(const std::string& extra, const std::string& version = "2",
                 const std::string& day = R"("cycle": 4, "pubs": 1, "energieMiniJeux": 2, "energieRecyclage": 3)") {
    // Since extra comes last and a repeated key takes its last value, a test can replace a member
    // such as "collection" by passing it again. It has to start with a comma. The version is
    // passed as text so that an invalid number like 2.5 can be tried. Several optional keys are
    // left out so that their defaults can be checked.
    return R"({"version": )" + version + R"(, "energie": {"actuelle": 5, "derniereRecharge": "2024-03-01T12:00:00Z"},
        "premierLancement": "2024-01-01T00:00:00Z", "derniereHeureVue": "2024-03-02T00:00:00Z",
        "jour": {)" + day + R"(}, "paquetsOuverts": 9, "paquetsSansLegendaire": 8, "collection": [)" +
           R"({"carte": "001", "exemplaires": 2}, {"carte": "002", "variantes": ["Foil"], "exemplaires": 1}])" + extra +
           "}";
}

TEST(SaveGame, OptionalKeysTakeTheirDefaults) {
    // Unknown keys are ignored. The mini-game name has the wrong case and gives no pending game
    // instead of an error, and the series entries that are not strings are dropped, which leaves
    // "a" and "b".
    const PlayerState p = SaveGame::Load(Save(R"(, "propositionFrenesie": true, "propositionPubEnAttente": 3,
        "inconnu": {"x": [1]}, "miniJeuEnAttente": "cushionfart", "seriesTerminees": ["a", 3, null, "b"])"));
    EXPECT_EQ(p.Energy().Current(), 5);
    EXPECT_EQ(p.Energy().LastRegenUtc(), UtcTime::FromCivil(2024, 3, 1, 12));
    EXPECT_EQ(p.Daily().Cycle(), 4);
    EXPECT_EQ(p.Daily().RecycleEnergy(), 3);
    // A missing counter loads as 0, and a missing time, further down, as never.
    EXPECT_EQ(p.SheetPacksOpened(), 0);
    EXPECT_EQ(p.BonusPacks(), 0);
    EXPECT_EQ(p.PacksUntilAdOffer(), 0);
    EXPECT_EQ(p.PacksUntilMiniGame(), 0);
    EXPECT_TRUE(p.QuickRevealUntilUtc().IsNever());
    EXPECT_TRUE(p.ReserveBoostUntilUtc().IsNever());
    EXPECT_TRUE(p.RegenBoostUntilUtc().IsNever());
    EXPECT_TRUE(p.FrenzyUntilUtc().IsNever());
    EXPECT_TRUE(p.FrenzyReadyUtc().IsNever());
    EXPECT_FALSE(p.PendingMiniGame().has_value());
    EXPECT_TRUE(p.Showcase().empty());
    EXPECT_EQ(p.CompletedSeries().size(), 2u);
    EXPECT_EQ(p.Collection().Count("001", Variant::Normal), 2);
    EXPECT_EQ(p.Collection().Count("002", Variant::Foil), 1);

    // For these optional keys, null means the same as leaving the key out. Required keys refuse
    // it, as the Errors test shows for "derniereHeureVue".
    const PlayerState nulls = SaveGame::Load(Save(R"(, "paquetsBonus": null, "frenesieJusqua": null,
        "miniJeuEnAttente": null, "vitrine": null, "seriesTerminees": null)"));
    EXPECT_EQ(nulls.BonusPacks(), 0);
    EXPECT_TRUE(nulls.FrenzyUntilUtc().IsNever());
}

TEST(SaveGame, CollectionAndShowcaseEntries) {
    // This "collection" replaces the two entries that the helper writes. A variant named twice in
    // one entry sets the same flag once, and the two Shiny entries of card 001 add up to 1 + 2 =
    // 3. Counts of 0 and -4 leave the card unowned.
    const PlayerState p = SaveGame::Load(Save(R"(, "collection": [
        {"carte": "001", "variantes": ["Shiny", "Shiny"], "exemplaires": 1},
        {"carte": "001", "variantes": ["Shiny"], "exemplaires": 2},
        {"carte": "002", "exemplaires": 0},
        {"carte": "003", "variantes": null, "exemplaires": -4},
        {"carte": "004", "exemplaires": 2147483647},
        {"carte": "004", "exemplaires": 5}],
      "vitrine": [
        {"emplacement": 1, "carte": "001", "variantes": ["Shiny"]},
        {"carte": "001", "variantes": ["Foil"]},
        {"carte": "002"},
        3, null,
        {"emplacement": 1, "carte": "004"},
        {"emplacement": 99, "carte": "001", "variantes": ["Shiny"]}])"));
    EXPECT_EQ(p.Collection().Count("001", Variant::Shiny), 3);
    EXPECT_FALSE(p.Collection().Owns("002"));
    EXPECT_FALSE(p.Collection().Owns("003"));
    // Repeated entries add up without wrapping past the largest count.
    EXPECT_EQ(p.Collection().Count("004", Variant::Normal), 2147483647);
    // Only slots 1 and 99 remain. The number and the null in the list cause no error, and the
    // entries without a slot leave none besides these two.
    ASSERT_EQ(p.Showcase().size(), 2u);
    // When a slot is repeated, the last entry wins: card 004 replaces card 001.
    EXPECT_EQ(p.Showcase().at(1), CardLook("004", Variant::Normal, 0));
    EXPECT_EQ(p.Showcase().at(99), CardLook("001", Variant::Shiny, 0));
}

TEST(SaveGame, OlderVersionMigrates) {
    // In version 1 the day holds a "date" where version 2 holds a "cycle".
    const std::string v1day = R"("date": "2024-06-01T08:00:00Z", "pubs": 1, "energieMiniJeux": 2, "energieRecyclage": 3)";
    // "derniereRecharge" (2024-03-01) is earlier than the day's date: last seen is the date.
    const PlayerState p = SaveGame::Load(Save("", "1", v1day));
    // The helper's text also contains "premierLancement" and "derniereHeureVue", but the migration
    // does not use them: the first launch is taken from the day's date.
    EXPECT_EQ(p.FirstLaunchUtc(), UtcTime::FromCivil(2024, 6, 1, 8));
    EXPECT_EQ(p.LastSeenUtc(), UtcTime::FromCivil(2024, 6, 1, 8));
    // The cycle restarts at 0, while the day's counters are kept.
    EXPECT_EQ(p.Daily().Cycle(), 0);
    EXPECT_EQ(p.Daily().RewardedAdsWatched(), 1);

    // The reverse case, with the date earlier than the last recharge of 2024-03-01 12:00. Last
    // seen is the later of the two, so here it is the recharge, while the first launch stays at
    // the date.
    const std::string earlyDay = R"("date": "2024-02-01T00:00:00Z", "pubs": 0, "energieMiniJeux": 0, "energieRecyclage": 0)";
    const PlayerState q = SaveGame::Load(Save("", "0", earlyDay));
    EXPECT_EQ(q.FirstLaunchUtc(), UtcTime::FromCivil(2024, 2, 1));
    EXPECT_EQ(q.LastSeenUtc(), UtcTime::FromCivil(2024, 3, 1, 12));

    // The helper's default day has a cycle but no date, which an older version cannot do without.
    EXPECT_EQ(MessageOf([&] { SaveGame::Load(Save("", "1")); }),
              "JSON (sauvegarde > jour) : champ « date » date manquant ou invalide.");
}

TEST(SaveGame, Errors) {
    // The text is a std::string because most rows are put together at run time, while the messages
    // are literals.
    struct Case {
        std::string text;
        const char* message;
    };
    // The message tells how far loading got. An entry without a card id is reported with no
    // context; once the id is known, the message names the card. Variant names must match exactly,
    // so "shiny", "Normal" and the joined "Shiny, Foil" are refused, where an unknown mini-game is
    // merely dropped. A version above 2 is refused outright. Rows that pass "collection" or
    // "paquetsOuverts" again rely on the last value winning.
    const Case cases[] = {
        {Save("", "3"), "Sauvegarde en version 3, plus récente que le jeu (version 2)."},
        {Save("", "2147483647"), "Sauvegarde en version 2147483647, plus récente que le jeu (version 2)."},
        {Save("", "2.5"), "JSON (sauvegarde) : champ « version » entier manquant ou invalide."},
        {R"({"energie": {}})", "JSON (sauvegarde) : champ « version » entier manquant ou invalide."},
        {"[]", "JSON : un objet { … } était attendu à la racine."},
        {"", "JSON invalide ligne 1 : valeur attendue."},
        {R"({"version": 2, "energie": 1})", "JSON (sauvegarde) : champ « energie » objet manquant ou invalide."},
        {R"({"version": 2, "energie": {"derniereRecharge": "2024-01-01"}})",
         "JSON (sauvegarde > energie) : champ « actuelle » entier manquant ou invalide."},
        {R"({"version": 2, "energie": {"actuelle": 1, "derniereRecharge": "hier"}})",
         "JSON (sauvegarde > energie) : champ « derniereRecharge » date manquant ou invalide."},
        {Save("", "2", R"("cycle": 4, "energieMiniJeux": 2, "energieRecyclage": 3)"),
         "JSON (sauvegarde > jour) : champ « pubs » entier manquant ou invalide."},
        {Save("", "2", R"("pubs": 1, "energieMiniJeux": 2, "energieRecyclage": 3)"),
         "JSON (sauvegarde > jour) : champ « cycle » entier manquant ou invalide."},
        {Save(R"(, "derniereHeureVue": null)"),
         "JSON (sauvegarde) : champ « derniereHeureVue » date manquant ou invalide."},
        {Save(R"(, "paquetsOuverts": "9")"), "JSON (sauvegarde) : champ « paquetsOuverts » entier manquant ou invalide."},
        {Save(R"(, "paquetsBonus": true)"), "JSON (sauvegarde) : champ « paquetsBonus » entier manquant ou invalide."},
        {Save(R"(, "frenesieJusqua": 0)"), "JSON (sauvegarde) : champ « frenesieJusqua » date manquant ou invalide."},
        {Save(R"(, "miniJeuEnAttente": 3)"), "JSON (sauvegarde) : champ « miniJeuEnAttente » texte manquant ou invalide."},
        {Save(R"(, "seriesTerminees": "a")"),
         "JSON (sauvegarde) : champ « seriesTerminees » tableau manquant ou invalide."},
        {Save(R"(, "collection": null)"), "JSON (sauvegarde) : champ « collection » tableau manquant ou invalide."},
        {Save(R"(, "collection": [null])"), "Sauvegarde : entrée de collection invalide."},
        {Save(R"(, "collection": [{"exemplaires": 1}])"), "JSON : champ « carte » texte manquant ou invalide."},
        {Save(R"(, "collection": [{"carte": "001"}])"),
         "JSON (sauvegarde, carte 001) : champ « exemplaires » entier manquant ou invalide."},
        {Save(R"(, "collection": [{"carte": "001", "variantes": "Shiny", "exemplaires": 1}])"),
         "JSON (sauvegarde, carte 001) : champ « variantes » tableau manquant ou invalide."},
        {Save(R"(, "collection": [{"carte": "001", "variantes": ["shiny"], "exemplaires": 1}])"),
         "Sauvegarde, carte 001 : variante « shiny » inconnue."},
        {Save(R"(, "collection": [{"carte": "001", "variantes": ["Normal"], "exemplaires": 1}])"),
         "Sauvegarde, carte 001 : variante « Normal » inconnue."},
        {Save(R"(, "collection": [{"carte": "001", "variantes": ["Shiny, Foil"], "exemplaires": 1}])"),
         "Sauvegarde, carte 001 : variante « Shiny, Foil » inconnue."},
        {Save(R"(, "collection": [{"carte": "001", "variantes": [1], "exemplaires": 1}])"),
         "Sauvegarde, carte 001 : variante « 1 » inconnue."},
        {Save(R"(, "vitrine": [{"variantes": []}])"), "JSON : champ « carte » texte manquant ou invalide."},
        {Save(R"(, "vitrine": [{"carte": "001", "variantes": ["Gold"]}])"),
         "Sauvegarde, carte 001 : variante « Gold » inconnue."},
        {Save(R"(, "vitrine": [{"carte": "001", "emplacement": "1"}])"),
         "JSON : champ « emplacement » entier manquant ou invalide."},
        {std::string(600, '[') + std::string(600, ']'), "JSON invalide ligne 1 : imbrication trop profonde."},
    };
    // Each refusal, whether it comes from the parser, a getter or the save's own checks, has to be
    // a FormatError, so a caller can handle them all alike.
    for (const Case& c : cases) EXPECT_EQ(MessageOf<FormatError>([&] { SaveGame::Load(c.text); }), c.message) << c.text;
}

}  // namespace
}  // namespace ZimbryCards::Core
