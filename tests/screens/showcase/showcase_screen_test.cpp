// The showcase on the real session: the shelf's geometry, opening and closing, selecting,
// moving, swapping and removing by taps, the registry and the card sheet opened from it, the
// chrome that hides and wakes, the picker opened by a card's sheet, and saves that fail.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "formats/save_game.h"
#include "platform/system/log.h"
#include "platform/input/button.h"
#include "platform/ui/image.h"
#include "screens/showcase/shelf_geometry.h"
#include "screens/showcase/showcase_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::CardLook;
using Core::Variant;
using Platform::LogLevel;

// Drives the showcase by taps on a real session and compares three views of the same pins: the
// cards on the shelf, the player in memory and the save read back from disk. A typical test pins
// looks into the player, opens the shelf, taps places or buttons, then checks all three. Pins must
// be made before the shelf opens, or be followed by a commit, to be seen. Place numbers start at 1
// in the tap helpers and on screen, but at 0 in Pin, Selected() and the showcase map. The picker
// tests add a second screen on the overlay above the shelf.
class ShowcaseScreenTest : public ShowcaseFixture {
protected:
    // The base set-up must run first, because it prepares the session subscribed to here. The
    // counter then tells how many commits were announced: a tap that merely selects leaves it
    // alone, and so does a save that fails.
    void SetUp() override {
        ShowcaseFixture::SetUp();
        Session().SubscribeChanged([this] { ++changed; });
    }
    // Parses the save text afresh instead of asking the session, so a pin that stayed in memory
    // and was not written shows up as a difference.
    std::map<int, CardLook> Saved() { return Core::SaveGame::Load(SaveText()).Showcase(); }
    Platform::CanvasGroup& GroupOf(Node& node) { return *node.Get<Platform::CanvasGroup>(); }
    void TapButton(ShowcaseScreen& screen, const std::string& label) {
        Tap(InShelf(screen, std::string(ShowcaseScreen::ActionsName) + "/Boutons/" + label));
    }

    int changed = 0;
};

// The titles of a shelf with nothing pinned: six places, each showing "+".
const std::vector<std::string> Empty(6, "+");

TEST_F(ShowcaseScreenTest, TheSixPlacesSitOnThreePlanksUnderTheHaloAndOnThePedestal) {
    using G = ShelfGeometry;
    struct Case {
        int place;
        Vec2 centre, size;
    };
    // Positions run down from the shelf's top centre, so y is negative. Each card stands on its
    // plank: place 0 is centred at 322 and 504 high, so it spans 70 to 574. The second row spans
    // 710 to 1116 and the third 1226 to 1562. Sizes keep a 5 to 7 ratio, and neighbours in a row
    // are 44 apart, as in 334 - 290 and 284 - 240.
    const Case cases[] = {
        {0, {0, -322}, {360, 504}},    {1, {-167, -913}, {290, 406}}, {2, {167, -913}, {290, 406}},
        {3, {-284, -1394}, {240, 336}}, {4, {0, -1394}, {240, 336}},   {5, {284, -1394}, {240, 336}},
    };
    ShowcaseScreen& screen = OpenShelf();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        EXPECT_FLOAT_EQ(G::Centre(c.place).x, c.centre.x);
        EXPECT_FLOAT_EQ(G::Centre(c.place).y, c.centre.y);
        EXPECT_FLOAT_EQ(G::CardSize(c.place).x, c.size.x);
        EXPECT_FLOAT_EQ(G::CardSize(c.place).y, c.size.y);
        // The geometry counts places from 0 and the node names from 1, hence the + 1.
        const Node& place = Place(screen, c.place + 1);
        EXPECT_EQ(place.Transform().AnchorMin(), (Vec2{0.5f, 1}));
        EXPECT_FLOAT_EQ(place.Transform().AnchoredPosition().x, c.centre.x);
        EXPECT_FLOAT_EQ(place.Transform().AnchoredPosition().y, c.centre.y);
        EXPECT_FLOAT_EQ(place.Transform().Size().x, c.size.x);
        EXPECT_FLOAT_EQ(place.Transform().Size().y, c.size.y);
    }
    // Row tops are the upper edges of the cards. In the second and third rows the plank begins
    // exactly where the cards end, at 1116 and 1562; the first plank lies 26 lower than its card,
    // which leaves room for the pedestal.
    const float tops[] = {70, 710, 1226}, planks[] = {600, 1116, 1562};
    for (int j = 0; j < 3; ++j) {
        EXPECT_FLOAT_EQ(G::RowTop(j), tops[j]);
        EXPECT_FLOAT_EQ(G::PlankTop(j), planks[j]);
    }
    const Node& shelf = Need(screen.List(), ShowcaseScreen::ShelfName);
    EXPECT_FLOAT_EQ(shelf.Transform().Size().y, 1626);
    std::vector<float> plankTops;
    // The planks are children of the shelf that share one name, so they are collected in child
    // order. The sign is flipped to compare them with the geometry's downward distances.
    for (const Node* child : shelf.Children())
        if (child->Name() == "Planche") plankTops.push_back(-child->Transform().AnchoredPosition().y);
    EXPECT_EQ(plankTops, (std::vector<float>{600, 1116, 1562}));

    const Node& pedestal = Need(screen.List(), "Étagère/Socle");
    // The pedestal fills the gap under the first card: centred at 587 and 26 high, it runs from
    // 574, the card's bottom, to 600, the plank's top. Changing either height alone would leave a
    // gap or an overlap.
    EXPECT_EQ(pedestal.Transform().AnchoredPosition(), (Vec2{0, -587}));
    EXPECT_EQ(pedestal.Transform().Size(), (Vec2{430, 26}));
    const Node& halo = Need(screen.List(), "Étagère/Halo");
    // The halo shares the first card's centre and is 1.7 times its size: 360 gives 612 and 504
    // gives 856.8.
    EXPECT_EQ(halo.Transform().AnchoredPosition(), (Vec2{0, -322}));
    EXPECT_FLOAT_EQ(halo.Transform().Size().x, 612);
    EXPECT_FLOAT_EQ(halo.Transform().Size().y, 856.8f);
}

TEST_F(ShowcaseScreenTest, TheShelfFadesInOverTheColumnAndFadesOutThenIsDestroyed) {
    ShowcaseScreen& screen = ShowcaseScreen::Open(*column, *overlay, Session());
    Node& root = screen.GetNode();
    EXPECT_EQ(root.Parent(), column);
    EXPECT_TRUE(ShowcaseScreen::IsOpen());
    EXPECT_FALSE(screen.Picking());
    EXPECT_FLOAT_EQ(GroupOf(root).Alpha(), 0);
    // The root takes touches from the very start, even at alpha 0, so a tap during the fade does
    // not reach what lies under the shelf.
    EXPECT_TRUE(root.Get<Platform::Image>()->RaycastTarget());
    std::vector<std::string> children;
    for (const Node* child : root.Children()) children.push_back(child->Name());
    // The order matters as well as the names, since the vectors are compared element by element. A
    // new layer has to be added here at its exact position.
    EXPECT_EQ(children,
              (std::vector<std::string>{"Motif", "Défilement", "Interface", "Réveil", "Carte sélectionnée"}));
    EXPECT_EQ(TextOf(InShelf(screen, "Interface/Titre")), "Ma vitrine");
    EXPECT_FALSE(InShelf(screen, ShowcaseScreen::WakeName).ActiveSelf());
    EXPECT_FALSE(PanelShown(screen));
    Wait(0.3);
    EXPECT_FLOAT_EQ(GroupOf(root).Alpha(), 1);
    EXPECT_EQ(Titles(screen), Empty);

    Tap(InShelf(screen, "Interface/< Retour"));
    // Closing has two stages. Input is cut at once, so a second tap on the way out does nothing,
    // but the screen still counts as open until the fade ends and its node is destroyed.
    EXPECT_FALSE(GroupOf(root).Interactable());
    EXPECT_TRUE(ShowcaseScreen::IsOpen());
    Wait(0.25);
    EXPECT_FALSE(ShowcaseScreen::IsOpen());
    EXPECT_EQ(Shelf(), nullptr);
    // Gone from Changed: a later commit finds nothing to redraw.
    Session().Commit();
    Step();
}

TEST_F(ShowcaseScreenTest, AnEmptyPlaceOpensTheRegistryUnlessACardIsSelectedWhichItMovesThere) {
    Pin(0, "b1", Variant::Foil);
    ShowcaseScreen& screen = OpenShelf();
    // Nothing is selected yet, so the tap on an empty place opens the full registry and not a
    // single card's sheet.
    TapPlace(screen, 2);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->CardOnly());
    // The registry slides in over the shelf.
    EXPECT_GT(Screen()->GetNode().SiblingIndex(), screen.GetNode().SiblingIndex());
    Wait(0.3);
    Tap(InScreen("< Retour"));
    Wait(0.3);
    ASSERT_EQ(Screen(), nullptr);

    TapPlace(screen, 1);
    EXPECT_EQ(screen.Selected(), 0);
    EXPECT_EQ(Highlights(screen), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(PanelShown(screen));
    EXPECT_EQ(screen.ActionsHint(), "N°1 · Basilic (brillante) — touche une autre place pour l'échanger");

    // The same kind of tap now means "move here". Place 5 on screen is key 4 in the map, and key 0
    // disappears from it: a move leaves no copy behind, and it costs one commit.
    TapPlace(screen, 5);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Session().Player().Showcase(), (std::map<int, CardLook>{{4, CardLook("b1", Variant::Foil, 0)}}));
    EXPECT_EQ(Saved(), Session().Player().Showcase());
    EXPECT_EQ(Titles(screen), (std::vector<std::string>{"+", "+", "+", "+", "Basilic", "+"}));
    EXPECT_EQ(screen.Selected(), std::nullopt);
    EXPECT_FALSE(PanelShown(screen));
}

TEST_F(ShowcaseScreenTest, TheSelectionEndsOnTheSamePlaceOnCancelAndWhenItsPlaceEmpties) {
    Pin(0, "a1", Variant::Normal);
    Pin(2, "a2", Variant::Shiny);
    ShowcaseScreen& screen = OpenShelf();
    TapPlace(screen, 3);
    EXPECT_EQ(screen.Selected(), 2);
    EXPECT_EQ(screen.ActionsHint(), "N°3 · Amande (shiny) — touche une autre place pour l'échanger");
    // A second tap on the selected place is a deselection, not a swap of the card with itself.
    TapPlace(screen, 3);
    EXPECT_EQ(screen.Selected(), std::nullopt);
    EXPECT_EQ(Highlights(screen), std::vector<bool>(6, false));
    EXPECT_FALSE(PanelShown(screen));

    TapPlace(screen, 1);
    TapButton(screen, "Annuler");
    EXPECT_EQ(screen.Selected(), std::nullopt);
    EXPECT_FALSE(PanelShown(screen));

    // A redraw keeps the selection while its place holds a card.
    TapPlace(screen, 1);
    Session().Commit();
    EXPECT_EQ(screen.Selected(), 0);
    EXPECT_EQ(Highlights(screen)[0], true);
    // This changes the player alone. The shelf learns of it from the commit on the next line,
    // finds the selected place empty and drops the selection.
    Session().Game().ClearShowcaseSlot(Session().Player(), 0);
    Session().Commit();
    EXPECT_EQ(screen.Selected(), std::nullopt);
    EXPECT_FALSE(PanelShown(screen));
    // Just the two explicit commits are counted: selecting, deselecting and cancelling write
    // nothing.
    EXPECT_EQ(changed, 2);
}

TEST_F(ShowcaseScreenTest, TwoFilledPlacesSwapWithOneCommit) {
    Pin(0, "a1", Variant::Normal);
    // Variants are flags combined into one look, and the whole combination has to travel with the
    // card in the swap.
    Pin(3, "b1", Variant::Foil | Variant::Holo | Variant::Shiny);
    ShowcaseScreen& screen = OpenShelf();
    TapPlace(screen, 1);
    EXPECT_EQ(screen.ActionsHint(), "N°1 · Abricot — touche une autre place pour l'échanger");
    TapPlace(screen, 4);
    Wait(0.5);
    // Both places change under a single commit, so no save is written with one card missing or
    // pinned twice.
    EXPECT_EQ(changed, 1);
    const std::map<int, CardLook> swapped{{0, CardLook("b1", Variant::Foil | Variant::Holo | Variant::Shiny, 0)},
                                          {3, CardLook("a1", Variant::Normal, 0)}};
    EXPECT_EQ(Session().Player().Showcase(), swapped);
    EXPECT_EQ(Saved(), swapped);
    EXPECT_EQ(Titles(screen), (std::vector<std::string>{"Basilic", "+", "+", "Abricot", "+", "+"}));
    EXPECT_EQ(screen.Selected(), std::nullopt);
}

TEST_F(ShowcaseScreenTest, RemovingTheSelectedCardCommitsAndLeavesAnEmptyPlace) {
    Pin(0, "a1", Variant::Normal);
    Pin(4, "g1", Variant::Normal);
    ShowcaseScreen& screen = OpenShelf();
    TapPlace(screen, 5);
    TapButton(screen, "Retirer");
    EXPECT_EQ(changed, 1);
    // Place 5 on screen is key 4. Its entry is erased from the map, not kept as a blank look, and
    // the other pin is untouched.
    EXPECT_EQ(Session().Player().Showcase(), (std::map<int, CardLook>{{0, CardLook("a1", Variant::Normal, 0)}}));
    EXPECT_EQ(Saved(), Session().Player().Showcase());
    EXPECT_EQ(CardTitle(Card(screen, 5)), "+");
    EXPECT_EQ(screen.Selected(), std::nullopt);
    EXPECT_FALSE(PanelShown(screen));
}

TEST_F(ShowcaseScreenTest, TheFirstPlaceAlwaysHasTheGoldRankAndTheHalo) {
    // The first pass has an empty shelf and the second a card in place 1. Rank colours and halo
    // must be the same in both, so they depend on the place and not on its content.
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled);
        if (filled) Pin(0, "g1", Variant::Normal);
        ShowcaseScreen& screen = OpenShelf();
        EXPECT_EQ(CardTitle(Card(screen, 1)), filled ? "Gingembre" : "+");
        EXPECT_EQ(Need(&Place(screen, 1), "Rang/Remplissage").Get<Platform::Image>()->GetColor(), Ui::Gold);
        const Platform::Text& first = *Need(&Place(screen, 1), "Rang/Texte").Get<Platform::Text>();
        EXPECT_EQ(first.GetText(), "1");
        EXPECT_EQ(first.GetColor(), Ui::Hex(0x3A2A1C));
        for (int n = 2; n <= 6; ++n) {
            EXPECT_EQ(Need(&Place(screen, n), "Rang/Remplissage").Get<Platform::Image>()->GetColor(), Ui::Panel());
            const Platform::Text& rank = *Need(&Place(screen, n), "Rang/Texte").Get<Platform::Text>();
            EXPECT_EQ(rank.GetText(), std::to_string(n));
            EXPECT_EQ(rank.GetColor(), Ui::Ink());
        }
        const Platform::Color halo = Need(screen.List(), "Étagère/Halo").Get<Platform::Image>()->GetColor();
        EXPECT_EQ(halo, (Platform::Color{Ui::Gold.r, Ui::Gold.g, Ui::Gold.b, 0.28f}));
        // Each pass opens its own shelf, so the old one is destroyed and a frame is run before the
        // next opens.
        screen.GetNode().Destroy();
        Step();
    }
}

TEST_F(ShowcaseScreenTest, WhileTheChromeIsHiddenATapOnACardOnlyWakesIt) {
    Pin(0, "a1", Variant::Normal);
    ShowcaseScreen& screen = OpenShelf();
    Node& chrome = InShelf(screen, ShowcaseScreen::ChromeName);
    TapPlace(screen, 1);
    Tap(InShelf(screen, "Interface/Masquer"));
    // Hiding also ends the selection.
    EXPECT_EQ(screen.Selected(), std::nullopt);
    EXPECT_FALSE(PanelShown(screen));
    // Input is switched off at once while the alpha takes its time. Without blocking raycasts, the
    // fading chrome lets a tap through to the card below, which is what wakes it again.
    EXPECT_FALSE(GroupOf(chrome).Interactable());
    EXPECT_FALSE(GroupOf(chrome).BlocksRaycasts());
    EXPECT_TRUE(InShelf(screen, ShowcaseScreen::WakeName).ActiveSelf());
    Wait(0.3);
    EXPECT_FLOAT_EQ(GroupOf(chrome).Alpha(), 0);

    // This tap is used up by waking the chrome: the card is not selected, and it takes the later
    // tap on the same place to do that.
    TapPlace(screen, 1);
    EXPECT_EQ(screen.Selected(), std::nullopt);
    EXPECT_TRUE(screen.ChromeVisible());
    EXPECT_FALSE(InShelf(screen, ShowcaseScreen::WakeName).ActiveSelf());
    EXPECT_TRUE(GroupOf(chrome).Interactable());
    Wait(0.3);
    EXPECT_FLOAT_EQ(GroupOf(chrome).Alpha(), 1);
    TapPlace(screen, 1);
    EXPECT_EQ(screen.Selected(), 0);

    // Nor does an empty place open the registry while it is hidden.
    Tap(InShelf(screen, "Interface/Masquer"));
    TapPlace(screen, 2);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(screen.ChromeVisible());
}

TEST_F(ShowcaseScreenTest, HidingTheChromeDuringTheFadeInLetsTheScreenFinishFadingIn) {
    ShowcaseScreen& screen = ShowcaseScreen::Open(*column, *overlay, Session());
    // Four frames leave the opening fade unfinished, which the alpha check below confirms. The
    // screen's root and its chrome fade through separate canvas groups, so hiding the chrome must
    // not stop the root's fade: one has to end at 1 and the other at 0.
    Step(4);
    Press(WorldRect(InShelf(screen, "Interface/Masquer")).Center());
    EXPECT_FALSE(screen.ChromeVisible());
    EXPECT_LT(GroupOf(screen.GetNode()).Alpha(), 1);
    Wait(0.3);
    EXPECT_FLOAT_EQ(GroupOf(screen.GetNode()).Alpha(), 1);
    EXPECT_FLOAT_EQ(GroupOf(InShelf(screen, ShowcaseScreen::ChromeName)).Alpha(), 0);
}

TEST_F(ShowcaseScreenTest, ShowingTheSheetClearsTheSelectionAndACommitFromItRedrawsTheShelfAtOnce) {
    Pin(0, "b1", Variant::Foil | Variant::Shiny);
    ShowcaseScreen& screen = OpenShelf();
    TapPlace(screen, 1);
    // The sheet opens on the selected look, variants included, and not just on the card. The
    // selection is dropped first, so no panel is left open behind the sheet.
    TapButton(screen, "Voir la fiche");
    EXPECT_EQ(screen.Selected(), std::nullopt);
    EXPECT_FALSE(PanelShown(screen));
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Sheet()->DetailCard(), "b1");
    EXPECT_EQ(Sheet()->SelectedLook()->Variant(), Variant::Foil | Variant::Shiny);
    Wait(0.3);
    EXPECT_EQ(Sheet()->PinLabel(), "Retirer de la vitrine");

    // The card leaves the shelf while the sheet is still open on top, in the same commit. No frame
    // is run before the shelf is read.
    Tap(InSheet("Bouton vitrine"));
    EXPECT_EQ(CardTitle(Card(screen, 1)), "+");
    EXPECT_EQ(changed, 1);
    Tap(InSheet("Fermer"));
    Wait(0.3);
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_NE(Shelf(), nullptr);
}

TEST_F(ShowcaseScreenTest, ACardUnknownToTheCatalogIsAnEmptyPlaceAndStaysInTheSave) {
    // Owned and pinned under another catalog.
    Session().Player().Collection().Add("zz", Variant::Foil, 1);
    // The pin is kept in the player although the catalog cannot name the card. To the shelf the
    // place looks and acts empty, so a tap there opens the registry.
    Pin(1, "zz", Variant::Foil);
    Pin(0, "a1", Variant::Normal);
    ShowcaseScreen& screen = OpenShelf();
    EXPECT_EQ(Titles(screen), (std::vector<std::string>{"Abricot", "+", "+", "+", "+", "+"}));
    TapPlace(screen, 2);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->CardOnly());
    Session().Commit();
    // Saving must write back entries the screen cannot show. Dropping them on redraw or commit
    // would lose the player's pin for good.
    EXPECT_EQ(Saved().at(1), CardLook("zz", Variant::Foil, 0));
}

// --- The picker ---

TEST_F(ShowcaseScreenTest, ThePickerReplacesAFilledPlaceMovesALookPinnedElsewhereAndCloses) {
    Pin(0, "a1", Variant::Normal);
    Pin(1, "b1", Variant::Foil);
    ShowcaseScreen& shelf = OpenShelf();
    int picked = 0;
    // The picker is given the look to place and a callback for success. Its look is already pinned
    // in the second place, and the test then chooses the first, which holds another card.
    ShowcaseScreen& picker =
        ShowcaseScreen::OpenPicker(*overlay, Session(), CardLook("b1", Variant::Foil, 0), [&] { ++picked; });
    Wait(0.5);
    EXPECT_EQ(picker.GetNode().Parent(), overlay);
    EXPECT_TRUE(picker.Picking());
    EXPECT_EQ(ShowcaseScreen::OpenCount(), 2);
    EXPECT_EQ(TextOf(InShelf(picker, "Interface/Titre")), "Choisis sa place");
    EXPECT_EQ(picker.GetNode().Find("Interface/< Retour"), nullptr);
    EXPECT_NE(picker.GetNode().Find("Annuler"), nullptr);
    // The shelf and the hint only: no badge board.
    ASSERT_EQ(picker.List()->ChildCount(), 2u);
    EXPECT_EQ(TextOf(*picker.List()->Child(1)),
              "« Basilic (brillante) » : touche une place. Une place occupée est remplacée.");

    // One tap causes two removals: "a1" is replaced and "b1" leaves its former place, so the map
    // ends with a single entry and a look is not pinned twice. The callback runs during the tap,
    // before the picker has faded out.
    TapPlace(picker, 1);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(picker.IsClosing());
    const std::map<int, CardLook> pinned{{0, CardLook("b1", Variant::Foil, 0)}};
    EXPECT_EQ(Session().Player().Showcase(), pinned);
    EXPECT_EQ(Saved(), pinned);
    // The shelf below redraws; the picker, leaving, does not.
    EXPECT_EQ(Titles(shelf), (std::vector<std::string>{"Basilic", "+", "+", "+", "+", "+"}));
    // The second card of the picker still reads "Basilic" although that place is now empty,
    // because a closing picker keeps its last picture.
    EXPECT_EQ(CardTitle(Card(picker, 2)), "Basilic");
    Wait(0.3);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_EQ(ShowcaseScreen::OpenCount(), 1);
    // Checked again after the picker is gone: the end of the fade must not call back a second
    // time.
    EXPECT_EQ(picked, 1);
}

TEST_F(ShowcaseScreenTest, CancellingThePickerPinsNothing) {
    int picked = 0;
    ShowcaseScreen& picker =
        ShowcaseScreen::OpenPicker(*overlay, Session(), CardLook("a1", Variant::Foil, 0), [&] { ++picked; });
    Wait(0.5);
    Tap(InShelf(picker, "Annuler"));
    Wait(0.3);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_FALSE(ShowcaseScreen::IsOpen());
    // Cancelling closes the picker the same way as a choice does, but without the callback, a
    // commit or a change to the player.
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(Session().Player().Showcase().empty());
}

TEST_F(ShowcaseScreenTest, ARefusedPinNeitherCommitsNorClosesThePicker) {
    // A look the player does not own (gone since the sheet was opened): the rules refuse it.
    int picked = 0;
    // The picker accepts the look without checking ownership. The refusal comes when a place is
    // tapped, so the warning names both the place, numbered as on screen, and the card.
    ShowcaseScreen& picker =
        ShowcaseScreen::OpenPicker(*overlay, Session(), CardLook("a3", Variant::Normal, 0), [&] { ++picked; });
    Wait(0.5);
    Platform::LogCapture log;
    TapPlace(picker, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Place 1 refusée pour « Anis »"));
    // After a refusal the picker stays open and the callback stays silent, so whoever opened it is
    // not told of a pin that was not made.
    EXPECT_FALSE(picker.IsClosing());
    EXPECT_NE(Picker(), nullptr);
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(Session().Player().Showcase().empty());
}

TEST_F(ShowcaseScreenTest, FromAnEmptyPlaceThroughTheRegistryAndACardsSheetToThePicker) {
    ShowcaseScreen& shelf = OpenShelf();
    // The longest path through the screens: empty place, registry, a card's sheet, picker. The
    // shelf stays alive under all of them and is read again at the end.
    TapPlace(shelf, 2);
    ASSERT_NE(Screen(), nullptr);
    Wait(0.3);
    Tap(Tile(*Screen(), "Beta", 0));
    ASSERT_TRUE(Screen()->IsDetailOpen());
    Tap(InSheet("Bouton vitrine"));
    ShowcaseScreen* picker = Picker();
    ASSERT_NE(picker, nullptr);
    Wait(0.3);
    TapPlace(*picker, 2);
    // The sheet's label and status are read before the picker has finished closing, so they must
    // be refreshed by the pin itself and not by the picker's disappearance.
    EXPECT_EQ(Screen()->PinLabel(), "Retirer de la vitrine");
    EXPECT_EQ(Screen()->DetailStatus(), "En vitrine, n°2 de l'étagère");
    Wait(0.3);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_EQ(CardTitle(Card(shelf, 2)), "Basilic");
    EXPECT_EQ(changed, 1);
}

// --- Saves that fail ---

TEST_F(ShowcaseScreenTest, AFailedSaveIsLoggedAndTheShelfShowsThePlayerInMemory) {
    struct Case {
        const char* name;
        int second;                 // the place tapped after the first, 0 for "Retirer"
        std::vector<std::string> titles;
    };
    // Each case starts from "a1" in place 1 and "b1" in place 2 and acts on the first. Tapping 2
    // swaps them, tapping 4 moves "a1" and leaves "+" behind, and 0 removes it.
    const Case cases[] = {
        {"swap", 2, {"Basilic", "Abricot", "+", "+", "+", "+"}},
        {"move", 4, {"+", "Basilic", "+", "Abricot", "+", "+"}},
        {"remove", 0, {"+", "Basilic", "+", "+", "+", "+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session().Player().Showcase().clear();
        Pin(0, "a1", Variant::Normal);
        Pin(1, "b1", Variant::Foil);
        ShowcaseScreen& screen = OpenShelf();
        // The failure is set after the shelf is open and stays until Heal(), so it covers whatever
        // commit the taps cause.
        disk.Fail(ZimbryCards::Testing::FaultyDisk::Call::Open, "sauvegarde", EROFS);
        Platform::LogCapture log;
        TapPlace(screen, 1);
        if (c.second)
            TapPlace(screen, c.second);
        else
            TapButton(screen, "Retirer");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Vitrine non enregistrée"));
        // A failed commit is not announced, so the shelf cannot count on the change notice to
        // redraw. The titles below must still show the new places, since the player in memory has
        // already changed.
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(Titles(screen), c.titles);
        EXPECT_EQ(screen.Selected(), std::nullopt);
        EXPECT_FALSE(PanelShown(screen));
        // The disk is healed and the screen destroyed before the next case, so that neither the
        // failure nor an old shelf carries over.
        disk.Heal();
        screen.GetNode().Destroy();
        Step();
    }
}

TEST_F(ShowcaseScreenTest, AFailedSaveInThePickerStillClosesItAndEveryViewShowsThePin) {
    ShowcaseScreen& shelf = OpenShelf();
    TapPlace(shelf, 3);
    Wait(0.3);
    Tap(Tile(*Screen(), "Alpha", 0));
    disk.Fail(ZimbryCards::Testing::FaultyDisk::Call::Open, "sauvegarde", EROFS);
    Platform::LogCapture log;
    Tap(InSheet("Bouton vitrine"));
    ASSERT_NE(Picker(), nullptr);
    // The pin stands in memory even though it was not written. The picker therefore closes as
    // after a success, and the sheet offers to remove the card.
    TapPlace(*Picker(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Vitrine non enregistrée"));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Screen()->PinLabel(), "Retirer de la vitrine");
    Wait(0.3);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_EQ(ShowcaseScreen::OpenCount(), 1);
    EXPECT_EQ(CardTitle(Card(shelf, 3)), "Abricot");

    // Taken off from the sheet with the save still failing: the shelf follows too.
    Tap(InSheet("Bouton vitrine"));
    // One frame is run before the shelf is read again.
    Step();
    EXPECT_EQ(CardTitle(Card(shelf, 3)), "+");

    // The next commit that can write saves the player as it is.
    disk.Heal();
    Session().Game().PinToShowcase(Session().Player(), 5, "g1", Variant::Normal);
    Session().Commit();
    // The save holds the player's present state, not a replay of the failed attempts: "a1" was
    // pinned and removed while the disk refused writes, so "g1" at key 5 is the sole entry.
    EXPECT_EQ(Saved(), (std::map<int, CardLook>{{5, CardLook("g1", Variant::Normal, 0)}}));
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
