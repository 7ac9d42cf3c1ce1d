/*
 * Plays the alchemy screen as a player would: each test gives the player cards, opens the screen,
 * taps nodes found by their path and reads back texts, colours and counts. The player's collection
 * decides the list's rows, the points and which tiles are dimmed, while the dialog opened from a
 * tile holds a recipe of its own. Tests that loop over cases empty the collection and destroy the
 * previous screen before opening another. Events land in a shared journal, cleared just before the
 * action under test so that only its own events are compared.
 */
#include "screens/alchemy/alchemy_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/save_game.h"
#include "screens/alchemy/alchemy_fixture.h"
#include "ui/popup.h"

namespace ZimbryCards::App::Testing {
namespace {

// The three hints are compared whole, so a change of wording, spacing or separator on the screen
// has to be repeated here.
const std::string RecycleHint =
    "Seuls les doublons normaux se recyclent : une variante n'est jamais détruite. Garde des doublons si tu veux "
    "fabriquer des cartes à l'alchimie.";
const std::string CraftHint =
    "Sacrifie des doublons de n'importe quelle famille pour fabriquer la carte de ton choix, même une que tu as déjà. "
    "Chaque carte ajoutée augmente ses chances de sortir en variante, les légendaires bien plus que les communes.";
const std::string CostHint =
    "Coût d'une carte en points : commune 5 · peu commune 10 · rare 20 · épique 40 · légendaire 80";

using AlchemyScreenTest = AlchemyFixture;

TEST_F(AlchemyScreenTest, TwoCommonAndOneRareDuplicatesGiveTheirRowsButtonAndPoints) {
    Give("c1", 3);  // two duplicates
    Give("r1", 2);  // one
    Give("e1", 1, Variant::Shiny);
    Give("e1", 1, Variant::Shiny);  // a variant duplicate is never recycled
    Open();

    // Energy: 2 Commons x 1 + 1 Rare x 2 = 4. Points use another scale: 2 Commons x 1 + 1 Rare x 4
    // = 6. The two shiny copies of "e1" add no row, no energy and no points.
    EXPECT_EQ(ListTexts(), (std::vector<std::string>{"Recyclage", "Commune · 2 doublons · 1 énergie chacun",
                                                     "Rare · 1 doublon · 2 énergie chacun",
                                                     "Tout recycler · +4 énergie", RecycleHint, "Alchimie", CraftHint,
                                                     "Tes doublons valent 6 points", CostHint, "Bestioles", "Légumes"}));
    EXPECT_EQ(ColourOf(List().Find("Commune/Rareté")), Ui::RarityColor(Rarity::Common));
    EXPECT_EQ(ColourOf(List().Find("Rare/Rareté")), Ui::RarityColor(Rarity::Rare));
    // Tiles do not depend on ownership: the Limace, "c2", was not given and still counts among the
    // four.
    EXPECT_EQ(List().Find("Bestioles")->ChildCount(), 4u);
    EXPECT_EQ(List().Find("Légumes")->ChildCount(), 2u);
}

TEST_F(AlchemyScreenTest, NoDuplicateLeavesOnlyTheHintAndOnePointIsSingular) {
    struct Case {
        int commonCopies;
        std::vector<std::string> recycling;
        std::string worth;
    };
    const std::vector<Case> cases = {
        {1, {"Recyclage", "Aucun doublon à recycler pour l'instant."}, "Tes doublons valent 0 point"},
        {2,
         {"Recyclage", "Commune · 1 doublon · 1 énergie chacun", "Tout recycler · +1 énergie", RecycleHint},
         "Tes doublons valent 1 point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commonCopies);
        // The player outlives each pass, so copies given for one case would otherwise add to the
        // next.
        Player().Collection() = {};
        Give("c1", c.commonCopies);
        // There is no screen on the first pass. On later ones the old list must go, so that the
        // texts read below come from the new collection.
        if (Node* old = Screen()) old->Destroy();
        Open();
        const std::vector<std::string> texts = ListTexts();
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + c.recycling.size()), c.recycling);
        // Two texts, the "Alchimie" title and its hint, stand between the recycling rows and the
        // worth. With the two rows of the first case, that is index 4.
        EXPECT_EQ(texts[c.recycling.size() + 2], c.worth);
    }
}

TEST_F(AlchemyScreenTest, RecyclingAsksFirstThenCommitsAndSaysHowMuch) {
    struct Case {
        int duplicates;
        std::string body, message;
    };
    const std::vector<Case> cases = {
        {1, "1 doublon contre 1 énergie.\nIls ne pourront plus servir à l'alchimie.", "1 doublon recyclé : +1 énergie"},
        {2, "2 doublons contre 2 énergie.\nIls ne pourront plus servir à l'alchimie.",
         "2 doublons recyclés : +2 énergie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duplicates);
        Player().Collection() = {};
        // The first copy is kept, so a case of 2 duplicates needs 3 copies.
        Give("c1", 1 + c.duplicates);
        if (Node* old = Screen()) old->Destroy();
        Open();
        // Taken before the tap because the checks are on the gain, not on the player's total.
        const int energy = Player().Energy().Current();
        journal.clear();

        TapPath("Défilement/Vue/Contenu/Tout recycler · +" + std::to_string(c.duplicates) + " énergie");
        EXPECT_EQ(PopupTitle(), "Tout recycler ?");
        const Node* panel = Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextOf(panel->Child(2)), c.body);

        // "Annuler" changes nothing.
        Tap(*Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau/Annuler"));
        // Leaves the cancelled popup some time, so that a late effect would show in the checks
        // below, before the same button is tapped again.
        Wait(0.3);
        EXPECT_EQ(Player().Collection().Duplicates("c1", Variant::Normal), c.duplicates);
        EXPECT_TRUE(journal.empty());

        TapPath("Défilement/Vue/Contenu/Tout recycler · +" + std::to_string(c.duplicates) + " énergie");
        Tap(*Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau/Recycler"));
        EXPECT_EQ(Player().Energy().Current(), energy + c.duplicates);
        // The order matters: the change is announced before the energy, and the energy event
        // carries the amount gained, "énergie 2" for two duplicates.
        EXPECT_EQ(journal, (std::vector<std::string>{"changée", Core::Format("énergie {0}", c.duplicates)}));
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(ListTexts()[1], "Aucun doublon à recycler pour l'instant.");
        // Reads the file back from disk: recycling must have saved by itself, as the test never
        // commits.
        const Core::PlayerState saved = Core::SaveGame::Load(ReadFile(root / "data" / "sauvegarde.json"));
        EXPECT_EQ(saved.Collection().Duplicates("c1", Variant::Normal), 0);
    }
}

TEST_F(AlchemyScreenTest, TilesShowTheCostAndDimWhatThePointsCannotPay) {
    struct Case {
        int commonDuplicates;
        float commonAlpha;
    };
    // Commons cost 5 points; each Common duplicate is worth 1.
    for (const Case& c : {Case{5, 1.0f}, Case{4, 0.4f}}) {
        SCOPED_TRACE(c.commonDuplicates);
        Player().Collection() = {};
        // Six copies make 5 points, exactly the price of a Common, so both Common tiles are
        // bright. Five copies make 4 points and every tile checked here is dim.
        Give("c1", 1 + c.commonDuplicates);
        if (Node* old = Screen()) old->Destroy();
        Open();
        Node& grid = *List().Find("Bestioles");
        EXPECT_FLOAT_EQ(grid.Child(0)->Get<CanvasGroup>()->Alpha(), c.commonAlpha);
        // The Limace is not owned, yet it is as bright as the Crapaud: the dimming follows the
        // price alone.
        EXPECT_FLOAT_EQ(grid.Child(1)->Get<CanvasGroup>()->Alpha(), c.commonAlpha);
        EXPECT_FLOAT_EQ(grid.Child(2)->Get<CanvasGroup>()->Alpha(), 0.4f);  // Uncommon, 10
    }
    // The screen of the last case is still open. Only "c1" is owned there, so tile 3 hides its
    // name but still tells its rarity and cost.
    Node& grid = *List().Find("Bestioles");
    EXPECT_EQ(TextOf(grid.Child(0)->Find("Cadre/Fond/Titre")), "Crapaud");
    EXPECT_EQ(TextOf(grid.Child(0)->Find("Cadre/Fond/Étiquette")), "5 pts");
    EXPECT_EQ(TextOf(grid.Child(3)->Find("Cadre/Fond/Titre")), "???");
    EXPECT_EQ(TextOf(grid.Child(3)->Find("Cadre/Fond/Sous-titre")), "Rare · 20 pts");
}

TEST_F(AlchemyScreenTest, TheWorkshopNamesTheCardOrHidesAnUnknownOne) {
    Give("c1", 3);
    Open();
    PressTile("Bestioles", 3);  // Hibou, never owned
    ASSERT_NE(Workshop(), nullptr);
    EXPECT_EQ(PanelLabels(34), (std::vector<std::string>{"Carte inconnue · Rare · coûte 20 points"}));
    EXPECT_EQ(TextOf(Panel()->Find("Carte/Cadre/Fond/Titre")), "???");
    // An ingredient row gives the points of one duplicate, how many are free (3 copies leave 2)
    // and what each adds to the variant multiplier, with a decimal comma.
    EXPECT_EQ(LabelOf(Panel()->Find("Commune")), "Commune · 1 pt · 2 dispo · variantes +0,05");
    EXPECT_EQ(LabelOf(Panel()->Find("Peu commune")), "Peu commune · 2 pts · 0 dispo · variantes +0,1");
    EXPECT_EQ(LabelOf(Panel()->Find("Légendaire")), "Légendaire · 16 pts · 0 dispo · variantes +1,8");
    EXPECT_EQ(PointsText(), "Points : 0 / 20   ·   variantes ×1");

    // Opening another card replaces the dialog.
    PressTile("Bestioles", 0);
    EXPECT_EQ(PanelLabels(34), (std::vector<std::string>{"Crapaud · Commune · coûte 5 points"}));
    EXPECT_EQ(TextOf(Panel()->Find("Carte/Cadre/Fond/Titre")), "Crapaud");
    int workshops = 0;
    // Each comparison adds 1 or 0. A replaced dialog may still be listed among the children once
    // destroyed, so it is left out of the count.
    for (const Node* child : Screen()->Children()) workshops += child->Name() == "Atelier" && !child->IsDestroyed();
    EXPECT_EQ(workshops, 1);
}

TEST_F(AlchemyScreenTest, PlusStopsAtTheFreeDuplicatesAndMinusAtZero) {
    Give("c1", 3);
    Give("c2", 2);  // three Common duplicates in all
    Open();
    PressTile("Bestioles", 3);
    // The limit is per rarity, not per card: 2 duplicates of "c1" and 1 of "c2" give 3, and the
    // fourth tap changes nothing.
    for (int i = 0; i < 4; ++i) TapIngredient(Rarity::Common, "+");
    EXPECT_EQ(IngredientCount(Rarity::Common), "3");
    // The multiplier is 1 + 3 x 0.05 = 1.15, shown with one decimal.
    EXPECT_EQ(PointsText(), "Points : 3 / 20   ·   variantes ×1,2");
    TapIngredient(Rarity::Rare, "+");
    EXPECT_EQ(IngredientCount(Rarity::Rare), "0");

    // The button's label is the minus sign U+2212, not the keyboard hyphen; the lookup needs that
    // exact character.
    for (int i = 0; i < 3; ++i) TapIngredient(Rarity::Common, "\u2212");
    EXPECT_EQ(IngredientCount(Rarity::Common), "0");
    TapIngredient(Rarity::Common, "\u2212");
    EXPECT_EQ(IngredientCount(Rarity::Common), "0");
    EXPECT_EQ(PointsText(), "Points : 0 / 20   ·   variantes ×1");
}

TEST_F(AlchemyScreenTest, ThePointsAndTheCraftButtonTurnAccentExactlyAtTheCost) {
    Give("c1", 6);  // five duplicates; the Limace costs 5
    Open();
    PressTile("Bestioles", 1);
    // Four points, one short of the price: the last state before the colours change.
    for (int i = 0; i < 4; ++i) TapIngredient(Rarity::Common, "+");
    EXPECT_EQ(PanelLabel(40)->GetColor(), Ui::Ink());
    EXPECT_EQ(CraftFill(), Ui::PanelLight());
    TapIngredient(Rarity::Common, "+");
    // 1 + 5 x 0.05 = 1.25, and the half is rounded up to 1,3.
    EXPECT_EQ(PointsText(), "Points : 5 / 5   ·   variantes ×1,3");
    EXPECT_EQ(PanelLabel(40)->GetColor(), Ui::Accent());
    EXPECT_EQ(CraftFill(), Ui::Accent());
    // Going back below the price must undo both colours, so they have to be worked out again at
    // each change of the recipe.
    TapIngredient(Rarity::Common, "\u2212");
    EXPECT_EQ(PanelLabel(40)->GetColor(), Ui::Ink());
    EXPECT_EQ(CraftFill(), Ui::PanelLight());
}

TEST_F(AlchemyScreenTest, TheChancesFollowTheBoost) {
    Give("r1", 5);  // four Rare duplicates: boost 1 + 4 x 0.25
    Open();
    PressTile("Bestioles", 1);
    // The price does not cap a recipe: four Rares put 16 points into a card of 5, and the surplus
    // still raises the multiplier.
    for (int i = 0; i < 4; ++i) TapIngredient(Rarity::Rare, "+");
    EXPECT_EQ(PointsText(), "Points : 16 / 5   ·   variantes ×2");
    // Whole percentages are written without a decimal, the others with one, after a comma.
    EXPECT_EQ(PanelLabels(30).back(),
              "Chances : Shiny 4% · Brillante 2% · Holo 1,4% · Irisée 1% · Dorée 0,6% · Dorée brillante 0,4% · "
              "Dorée holo 0,3% · Dorée irisée 0,2%");
}

TEST_F(AlchemyScreenTest, CheapestRecipeAndEmptying) {
    Give("c1", 5);
    Give("u1", 4);  // four points of Commons and six of Uncommons
    Open();
    PressTile("Bestioles", 3);  // 20 points: everything
    TapPath("Atelier/Panneau/Le moins cher");
    EXPECT_EQ(Message(), "Pas assez de doublons pour cette carte");
    // The duplicates are worth only 10 points of the 20 needed. The recipe stays empty rather than
    // being filled with what there is.
    EXPECT_EQ(IngredientCount(Rarity::Common), "0");

    PressTile("Bestioles", 2);  // 10 points: the Commons first, then Uncommons
    TapPath("Atelier/Panneau/Le moins cher");
    // 4 Commons x 1 + 3 Uncommons x 2 = 10 points, and the multiplier is 1 + 4 x 0.05 + 3 x 0.1 =
    // 1.5.
    EXPECT_EQ(IngredientCount(Rarity::Common), "4");
    EXPECT_EQ(IngredientCount(Rarity::Uncommon), "3");
    EXPECT_EQ(PointsText(), "Points : 10 / 10   ·   variantes ×1,5");
    TapPath("Atelier/Panneau/Vider");
    EXPECT_EQ(IngredientCount(Rarity::Common), "0");
    EXPECT_EQ(IngredientCount(Rarity::Uncommon), "0");
}

TEST_F(AlchemyScreenTest, AShortRecipeKeepsTheDialogOpenAndDoesNothingElse) {
    Give("c1", 4);  // three duplicates for a card of 5
    Open();
    PressTile("Bestioles", 1);
    for (int i = 0; i < 3; ++i) TapIngredient(Rarity::Common, "+");
    journal.clear();
    TapPath("Atelier/Panneau/Fabriquer");
    EXPECT_EQ(Message(), "Il manque 2 points");
    EXPECT_NE(Workshop(), nullptr);
    EXPECT_EQ(IngredientCount(Rarity::Common), "3");
    // Gives a craft started by mistake the time to show itself before its absence is checked.
    Wait(1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(journal.empty());
    // Nothing earlier in this test saves, so the missing file shows that the refused craft did not
    // commit either.
    EXPECT_FALSE(fs::exists(root / "data" / "sauvegarde.json"));
    EXPECT_EQ(Player().Collection().Duplicates("c1", Variant::Normal), 3);
    EXPECT_FALSE(Player().Collection().Owns("c2"));
}

TEST_F(AlchemyScreenTest, TheMessageIsAboveTheDialogAndEachGetsItsFullTime) {
    Give("c1", 4);
    Open();
    PressTile("Bestioles", 1);
    // The message node is the last child of the screen even with the dialog open, which keeps it
    // in front.
    EXPECT_EQ(Screen()->Children().back()->Name(), "Message");
    TapPath("Atelier/Panneau/Fabriquer");
    EXPECT_EQ(Message(), "Il manque 5 points");
    Wait(2);
    TapIngredient(Rarity::Common, "+");
    TapPath("Atelier/Panneau/Fabriquer");
    EXPECT_EQ(Message(), "Il manque 4 points");
    // More than 4.4 seconds after the first message, the second is still there: its time starts
    // afresh and the first one's end must not clear it. It goes between 2.4 and 2.6 seconds after
    // its own start.
    Wait(2.4);
    EXPECT_EQ(Message(), "Il manque 4 points");
    Wait(0.2);
    EXPECT_EQ(Message(), "");
}

TEST_F(AlchemyScreenTest, TheBackdropClosesTheWorkshopAndThePanelDoesNot) {
    Give("c1", 3);
    Open();
    PressTile("Bestioles", 0);
    // A count of one, so that the zero read after reopening proves the recipe was not kept.
    TapIngredient(Rarity::Common, "+");
    Tap(*Panel()->Find("Texte"));  // the title, on the panel
    EXPECT_NE(Workshop(), nullptr);
    // Keeps the next tap clear of the tap cooldown; a swallowed tap would leave the dialog open.
    Wait(0.4);
    TapAt({10, 960});  // the dark margin beside the panel
    EXPECT_EQ(Workshop(), nullptr);

    PressTile("Bestioles", 0);
    EXPECT_EQ(IngredientCount(Rarity::Common), "0");  // a new recipe at each opening
    TapPath("Atelier/Panneau/Fermer");
    EXPECT_EQ(Workshop(), nullptr);
}

TEST_F(AlchemyScreenTest, TheScreenSlidesInFromTheRightAndCountsUntilItsExitEnds) {
    EXPECT_FALSE(AlchemyScreen::IsOpen());
    // Opened directly, with no wait, so that the first frame of the entrance can be examined.
    AlchemyScreen::Open(Column(), Overlay(), Session());
    EXPECT_TRUE(AlchemyScreen::IsOpen());
    Step();
    EXPECT_GT(Screen()->Transform().AnchoredPosition().x, 900);
    EXPECT_LT(Screen()->Get<CanvasGroup>()->Alpha(), 0.1f);
    Wait(0.25);
    EXPECT_FLOAT_EQ(Screen()->Transform().AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(Screen()->Get<CanvasGroup>()->Alpha(), 1);

    TapPath("< Retour");
    // Input is cut as soon as the exit begins, while the screen is still visible.
    EXPECT_FALSE(Screen()->Get<CanvasGroup>()->Interactable());
    Wait(0.1);
    // A screen on its way out still counts as open; the flag falls only once its node is gone,
    // within 0.25 seconds of the tap.
    EXPECT_TRUE(AlchemyScreen::IsOpen());
    EXPECT_GT(Screen()->Transform().AnchoredPosition().x, 0);
    Wait(0.15);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(AlchemyScreen::IsOpen());
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
