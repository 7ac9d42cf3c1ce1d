#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cards/glitch_spotlight.h"
#include "formats/save_game.h"
#include "platform/system/hsv.h"
#include "screens/alchemy/alchemy_fixture.h"
#include "support/scripted_decor_random.h"
#include "ui/popup.h"

namespace ZimbryCards::App::Testing {
namespace {

using ZimbryCards::Testing::ScriptedDecorRandom;

// What a craft showed, frame by frame, from the frame of the tap on "Fabriquer" to the card
// waiting for the player's tap. Times are seconds since that frame.
struct Timeline {
    int ingredients = 0;
    double brewStart = -1, flashStart = -1, flashEnd = -1, popEnd = -1;
    float maxShake = 0;
    std::vector<Color> brew;
    float firstCardScale = 0;
};

class CraftTest : public AlchemyFixture {
protected:
    static constexpr double Tolerance = 2 * Frame;

    // The nine variant draws of a craft, giving that result.
    void ScriptCraft(Variant result) {
        for (Variant badge : Core::Variants::Badges) random.D(Core::Variants::Has(result, badge) ? 0.0 : 0.999);
    }
    // The series the catalog completes as soon as "r1" is owned, already paid.
    void SeriesPaid() {
        Player().CompletedSeries().insert("s1");
        Player().CompletedSeries().insert("s2");
    }
    // Three Rare duplicates (12 points) for the Limace (5): a craft of three copies.
    void ComposeLimace() {
        Give("r1", 4);
        SeriesPaid();
        Open();
        PressTile("Bestioles", 1);
        for (int i = 0; i < 3; ++i) TapIngredient(Rarity::Rare, "+");
    }
    // The Hibou (20 points) from twenty Common duplicates; it completes both series.
    void ComposeHibou() {
        Give("c1", 21);
        Open();
        PressTile("Bestioles", 3);
        TapPath("Atelier/Panneau/Le moins cher");
        ASSERT_EQ(IngredientCount(Rarity::Common), "20");
    }
    void Craft() {
        TapPath("Atelier/Panneau/Fabriquer");
        start = host->Now();
    }
    double Since() const { return host->Now() - start; }

    // Frames until the crafted card's title shows, noting what each showed.
    Timeline Watch(bool tapDuringBrew = false) {
        Timeline line;
        std::vector<NodeRef> seen;
        Color previous;
        while (Since() < 5) {
            Node* view = View();
            if (!view) break;
            for (Node* child : view->Children())
                if (child->Name() == "Ingrédient" && !child->IsDestroyed() &&
                    std::find(seen.begin(), seen.end(), child->Ref()) == seen.end()) {
                    seen.push_back(child->Ref());
                    ++line.ingredients;
                }
            if (Node* pot = view->Find("Marmite")) {
                const float x = std::abs(pot->Transform().AnchoredPosition().x);
                const Color colour = ColourOf(pot->Find("Potion"));
                // The shake starts from nothing: the brew began a frame before the pot first moved.
                if (x > 0 && line.brewStart < 0) {
                    line.brewStart = Since() - Frame;
                    line.brew.push_back(previous);
                }
                line.maxShake = std::max(line.maxShake, x);
                if (line.brewStart >= 0 && line.flashStart < 0) line.brew.push_back(colour);
                previous = colour;
            }
            const bool flash = view->Find("Éclair") != nullptr;
            if (flash && line.flashStart < 0) {
                line.flashStart = Since();
                line.firstCardScale = view->Find("Carte")->LocalScale().x;
            }
            if (!flash && line.flashStart >= 0 && line.flashEnd < 0) line.flashEnd = Since();
            if (view->Find("Texte")) {
                line.popEnd = Since();
                break;
            }
            if (tapDuringBrew && line.brewStart >= 0 && line.flashStart < 0 && Since() - line.brewStart > 0.3) {
                tapDuringBrew = false;
                TapAt({540, 300});
                continue;
            }
            Step();
        }
        return line;
    }
    std::string Tag() { return TextOf(Find("Zimbry Cards/Interface/Fenêtres/Chaudron/Carte/Cadre/Fond/Étiquette")); }
    std::vector<std::string> ViewLabels() {
        std::vector<std::string> out;
        if (Node* view = View())
            for (const Node* child : view->Children())
                if (child->Name() == "Texte") out.push_back(TextOf(child));
        return out;
    }
    Node* Spotlight() { return Find(std::string("Zimbry Cards/Interface/Fenêtres/") + GlitchSpotlight::NodeName); }
    // Taps the spotlight until it has closed.
    void CloseSpotlight() {
        for (int i = 0; i < 20 && Spotlight(); ++i) {
            Wait(0.5);
            TapAt({540, 960});
        }
        Wait(0.5);
        ASSERT_EQ(Spotlight(), nullptr);
    }
    Core::PlayerState Saved() { return Core::SaveGame::Load(ReadFile(root / "data" / "sauvegarde.json")); }
    std::string PopupBody() { return TextOf(Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau")->Child(2)); }

    // Every decoration draw gives the top of its range: drops start at x 300 and land at 120, the
    // shake is r = 1, so the pot stands at amplitude x t.
    ScriptedDecorRandom decor{1.0f};
    double start = 0;
};

TEST_F(CraftTest, TimingsTagsAndTitlesOfACraft) {
    struct Case {
        const char* name;
        bool ownedBefore;
        Variant result;
        std::string tag, title;
        double brewSeconds;
        float shake;
    };
    const Color common = Ui::RarityColor(Rarity::Common);
    const std::vector<Case> cases = {
        {"nouvelle", false, Variant::Normal, "NOUVELLE", "Limace rejoint ta collection !", 0.8, 14},
        {"fabriquée", true, Variant::Normal, "FABRIQUÉE", "Limace rejoint ta collection !", 0.8, 14},
        {"variante", true, Variant::Shiny, "NOUVELLE VARIANTE", "Limace · Shiny !", 1.3, 22},
        {"nouvelle en variante", false, Variant::Foil | Variant::Shiny, "NOUVELLE", "Limace · Brillante shiny !", 1.3,
         22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().Collection() = {};
        if (c.ownedBefore) Give("c2", 1);
        if (Node* old = Screen()) old->Destroy();
        ComposeLimace();
        ScriptCraft(c.result);
        journal.clear();
        Craft();

        // Crafted, saved and announced before the first frame of the view.
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(journal, (std::vector<std::string>{"changée", "fabriquée c2"}));
        EXPECT_EQ(Saved().Collection().Count("c2", c.result), c.ownedBefore && c.result == Variant::Normal ? 2 : 1);
        EXPECT_EQ(Saved().Collection().Duplicates("r1", Variant::Normal), 0);
        EXPECT_EQ(Workshop(), nullptr);

        const Timeline line = Watch(true);
        EXPECT_EQ(line.ingredients, 3);
        EXPECT_NEAR(line.brewStart, 3 * 0.06 + 0.4, Tolerance);
        EXPECT_NEAR(line.flashStart - line.brewStart, c.brewSeconds, Tolerance);
        // Its widest swing, at the brew's end, is undone in the same frame.
        EXPECT_GT(line.maxShake, 0.97f * c.shake);
        EXPECT_LE(line.maxShake, c.shake);
        EXPECT_NEAR(line.flashEnd - line.flashStart, 0.35, Tolerance);
        EXPECT_FLOAT_EQ(line.firstCardScale, 1);
        EXPECT_NEAR(line.popEnd - line.flashEnd, 0.4, Tolerance);
        ASSERT_FALSE(line.brew.empty());
        if (c.result == Variant::Normal) {
            EXPECT_EQ(line.brew.front(), Ui::Hex(0x7CF29A));
            EXPECT_EQ(line.brew.back(), common);
        } else {
            // Twice round the hues: red at both ends, cyan halfway through each turn.
            EXPECT_EQ(Color32::From(line.brew.back()), Color32::From(Platform::HsvToRgb(0, 0.7f, 1)));
            EXPECT_TRUE(std::any_of(line.brew.begin(), line.brew.end(),
                                    [](Color k) { return k.r < 0.35f && k.g > 0.95f && k.b > 0.95f; }));
        }
        EXPECT_FLOAT_EQ(View()->Find("Marmite")->Transform().AnchoredPosition().x, 0);

        EXPECT_EQ(Tag(), c.tag);
        EXPECT_EQ(ViewLabels(), (std::vector<std::string>{c.title, "Touche l'écran pour continuer"}));
        EXPECT_EQ(journal, (std::vector<std::string>{"changée", "fabriquée c2", "révélée c2"}));

        // The tap made during the brew was forgotten; the card waits for one of its own.
        Wait(1);
        ASSERT_NE(View(), nullptr);
        Tap(*View()->Find("Carte"));
        EXPECT_EQ(View(), nullptr);
        EXPECT_EQ(Spotlight(), nullptr);
        EXPECT_FALSE(Popup::IsOpen());
        const std::vector<std::string> texts = ListTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Rare · 3 doublons · 2 énergie chacun"), 0);
        EXPECT_EQ(TextOf(List().Find("Bestioles")->Child(1)->Find("Cadre/Fond/Titre")), "Limace");
    }
}

TEST_F(CraftTest, AGlitchedCraftShowsTheSpotlightAfterTheTapThenEachSeriesInOrder) {
    ComposeHibou();
    const int bonusPacks = Player().BonusPacks();
    ScriptCraft(Variant::Glitched);
    journal.clear();
    Craft();
    const Timeline line = Watch();
    EXPECT_EQ(line.ingredients, AlchemyScreen::MaxFallingIngredients);
    EXPECT_NEAR(line.brewStart, 15 * 0.06 + 0.4, 2 * Tolerance);
    EXPECT_EQ(Tag(), "NOUVELLE");
    EXPECT_EQ(ViewLabels().front(), "Hibou · Glitchée !");
    EXPECT_EQ(Player().BonusPacks(), bonusPacks + 3);

    Wait(1);
    EXPECT_EQ(Spotlight(), nullptr);
    TapAt({540, 1700});
    EXPECT_EQ(View(), nullptr);
    ASSERT_NE(Spotlight(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"changée", "fabriquée r1", "révélée r1", "glitch r1"}));
    Wait(2);
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(ListTexts()[1], "Commune · 20 doublons · 1 énergie chacun");  // not rebuilt yet

    CloseSpotlight();
    EXPECT_EQ(journal, (std::vector<std::string>{"changée", "fabriquée r1", "révélée r1", "glitch r1", "série s1",
                                                 "série s2"}));
    EXPECT_EQ(PopupTitle(), "Série terminée !");
    EXPECT_EQ(PopupBody(), "« Chouette affaire »\n+1 paquet bonus");
    EXPECT_EQ(Popup::QueuedCount(), 1u);
    EXPECT_EQ(ListTexts()[1], "Aucun doublon à recycler pour l'instant.");

    Tap(*Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau/Trop bien"));
    Wait(0.5);
    EXPECT_EQ(PopupBody(), "« Mare et bois »\n+2 paquets bonus");
    Tap(*Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau/Trop bien"));
    Wait(0.5);
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(Player().BonusPacks(), bonusPacks + 3);
    EXPECT_EQ(Player().Collection().Count("r1", Variant::Glitched), 1);
}

TEST_F(CraftTest, AFailedSaveIsLoggedAndTheCraftGoesOnInMemory) {
    Platform::LogCapture log;
    ComposeLimace();
    ScriptCraft(Variant::Normal);
    disk.FillUpFor("sauvegarde");
    journal.clear();
    Craft();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Sauvegarde impossible (fabrication)"));
    EXPECT_EQ(journal, (std::vector<std::string>{"fabriquée c2"}));  // no Changed without a save
    Watch();
    EXPECT_EQ(Tag(), "NOUVELLE");
    TapAt({540, 960});
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(TextOf(List().Find("Bestioles")->Child(1)->Find("Cadre/Fond/Titre")), "Limace");

    // The next commit writes what the craft changed.
    disk.Heal();
    Session().Commit();
    EXPECT_TRUE(Saved().Collection().Owns("c2"));
    EXPECT_EQ(Saved().Collection().Duplicates("r1", Variant::Normal), 0);
}

// A canvas rebuild (the phone's theme changed) at any moment of a craft: the screen and its
// craft go with the old canvas; the craft, saved at its start, is granted once.
class CraftRebuildTest : public CraftTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CraftRebuildTest, LeavesNothingStuckAndGrantsNothingTwice) {
    const std::string phase = GetParam();
    Platform::LogCapture log;
    ComposeHibou();
    const int bonusPacks = Player().BonusPacks();
    ScriptCraft(Variant::Glitched);
    Craft();
    if (phase == "chute") Wait(0.2);
    if (phase == "potion") Wait(1.6);
    if (phase == "attente") Watch();
    if (phase == "projecteur" || phase == "séries") {
        Watch();
        TapAt({540, 1700});
        ASSERT_NE(Spotlight(), nullptr);
    }
    if (phase == "séries") CloseSpotlight();

    ZimbryApp::Rebuild();
    Wait(1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Spotlight(), nullptr);
    EXPECT_FALSE(AlchemyScreen::IsOpen());
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(Player().Collection().Count("r1", Variant::Glitched), 1);
    EXPECT_EQ(Player().BonusPacks(), bonusPacks + 3);
    EXPECT_EQ(Saved().Collection().Count("r1", Variant::Glitched), 1);

    // A new screen on the new canvas works as ever.
    Open();
    EXPECT_TRUE(AlchemyScreen::IsOpen());
    EXPECT_EQ(ListTexts()[1], "Aucun doublon à recycler pour l'instant.");
    Wait(3);
    EXPECT_EQ(Player().Collection().Count("r1", Variant::Glitched), 1);
    for (const Platform::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, Platform::LogLevel::Error) << entry.message;
}

INSTANTIATE_TEST_SUITE_P(Phases, CraftRebuildTest,
                         ::testing::Values("chute", "potion", "attente", "projecteur", "séries"));

}  // namespace
}  // namespace ZimbryCards::App::Testing
