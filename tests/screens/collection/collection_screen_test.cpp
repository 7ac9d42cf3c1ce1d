// The registry screen on the real session: opening and closing, the filter bar and its popups,
// the list's rows and tiles, and the card sheet over the list and alone (card-only mode): its
// looks, texts, side tabs, and pinning to and clearing from the showcase with the commit.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "formats/save_game.h"
#include "platform/input/button.h"
#include "platform/system/log.h"
#include "platform/ui/image.h"
#include "screens/collection/registry_rows.h"
#include "screens/home/pack_area.h"
#include "screens/collection/collection_fixture.h"
#include "ui/popup.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::CardLook;
using Core::Variant;

// Adds nothing to the shared fixture; it gives these tests their own suite name, while the
// session, the canvas layers and the tap, wait and lookup helpers come from the base.
class CollectionScreenTest : public CollectionFixture {};

TEST_F(CollectionScreenTest, TheRegistrySlidesInFromTheLeftAndOutAgainThenIsDestroyed) {
    CollectionScreen& screen = CollectionScreen::Open(*column, *overlay, Session());
    Node& root = screen.GetNode();
    EXPECT_EQ(root.Parent(), column);
    EXPECT_TRUE(CollectionScreen::IsOpen());
    EXPECT_FALSE(screen.CardOnly());
    // Read straight after opening, before any frame has run, so these are the starting values of
    // the slide: 1100 units to the left and fully transparent.
    EXPECT_FLOAT_EQ(root.Transform().AnchoredPosition().x, -1100);
    EXPECT_FLOAT_EQ(root.Get<Platform::CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(root.Get<Platform::Image>()->GetColor(), Ui::Background());
    EXPECT_TRUE(root.Get<Platform::Image>()->RaycastTarget());
    Wait(0.3);
    EXPECT_FLOAT_EQ(root.Transform().AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(root.Get<Platform::CanvasGroup>()->Alpha(), 1);

    Tap(InScreen("< Retour"));
    // Input is cut at the tap itself, not at the end of the slide, so a second tap cannot reach a
    // screen that is already leaving but still exists 0.1 s later.
    EXPECT_FALSE(root.Get<Platform::CanvasGroup>()->Interactable());
    Wait(0.1);
    EXPECT_TRUE(CollectionScreen::IsOpen());
    EXPECT_LT(root.Transform().AnchoredPosition().x, 0);
    Wait(0.15);
    // 0.25 s after the tap the node is gone and root refers to a destroyed object, so from here
    // the test asks the static IsOpen and the fixture's lookup instead.
    EXPECT_FALSE(CollectionScreen::IsOpen());
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(CollectionScreenTest, ABackTapDuringTheSlideInSlidesOutFromWhereTheScreenIs) {
    CollectionScreen& screen = CollectionScreen::Open(*column, *overlay, Session());
    Node& root = screen.GetNode();
    // Six frames stop the slide partway; the two assertions on x make sure of it, since a slide
    // not yet started or already finished would prove nothing about the reversal.
    Step(6);
    float x = root.Transform().AnchoredPosition().x;
    float alpha = root.Get<Platform::CanvasGroup>()->Alpha();
    ASSERT_GT(x, -1100);
    ASSERT_LT(x, 0);
    screen.Close();
    // Each frame may keep or lower position and alpha but not raise them, with a small margin for
    // float rounding. A jump to the fully open place before leaving would fail at once. Screen()
    // is asked again before each pass because root dies with the screen, and the limit of 12
    // frames makes the final null check also bound how long the exit may last.
    for (int i = 0; i < 12 && Screen(); ++i) {
        EXPECT_LE(root.Transform().AnchoredPosition().x, x + 1e-3f) << i;
        EXPECT_LE(root.Get<Platform::CanvasGroup>()->Alpha(), alpha + 1e-6f) << i;
        x = root.Transform().AnchoredPosition().x;
        alpha = root.Get<Platform::CanvasGroup>()->Alpha();
        Step();
    }
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(CollectionScreenTest, TheListShowsTheHeaderUnsetFiltersAndEveryRowInOrder) {
    // Written straight into the player before the screen opens, so the first build of the list
    // sees it. Showcase keys count from zero: key 1 is the second place on the shelf.
    Session().Player().Showcase().insert_or_assign(1, CardLook("b1", Variant::Foil | Variant::Shiny, 0));
    CollectionScreen& screen = Open();
    EXPECT_EQ(screen.Header(), RegistryView::Header(Session().Game().Progress(Session().Player())));
    // The 13 characters end just before the part that the comparison above covers. The numbers
    // agree with the family rows below: 2 + 1 + 1 found out of 3 + 2 + 1 cards.
    EXPECT_EQ(screen.Header().substr(0, 13), "4 / 6 cartes ");
    for (const auto& [kind, label] : {std::pair{RegistryFilterKind::Family, "Familles"},
                                      {RegistryFilterKind::Rarity, "Raretés"},
                                      {RegistryFilterKind::Color, "Couleurs"},
                                      {RegistryFilterKind::Variant, "Variantes"}})
        EXPECT_EQ(screen.FilterButtonLabel(kind), label);
    EXPECT_EQ(InScreen("Filtres/Filtre famille/Texte").Get<Platform::Text>()->GetColor(), Ui::Ink());

    // A name in brackets stands for a row of cards, the rest are text lines. The order matters
    // beyond this check, because tests reach rows by index: row 1 is the showcase, rows 4 to 6 are
    // the series.
    const std::vector<std::string> rows{"Vitrine",
                                        "[Vitrine]",
                                        "Ouvre une carte pour l'exposer dans ta vitrine.",
                                        "Séries",
                                        "Série A : 2 / 2   (+1 paquet)",
                                        "Série B : 1 / 2   (+2 paquets)",
                                        "Série G : terminée",
                                        "Alpha   2 / 3",
                                        "[Alpha]",
                                        "Beta   1 / 2",
                                        "[Beta]",
                                        "Gamma   1 / 1  (complète)",
                                        "[Gamma]"};
    EXPECT_EQ(ListRows(screen), rows);
    // Row 6 is the finished series and takes the accent colour; row 5, still missing a card, keeps
    // the ordinary ink.
    EXPECT_EQ(screen.List()->Child(6)->Get<Platform::Text>()->GetColor(), Ui::Accent());
    EXPECT_EQ(screen.List()->Child(5)->Get<Platform::Text>()->GetColor(), Ui::Ink());

    // The showcase row: the pinned look at place 2, numbered empty places elsewhere.
    const Node& showcase = *screen.List()->Child(1);
    ASSERT_EQ(showcase.ChildCount(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        const Node& place = *showcase.Child(k);
        EXPECT_EQ(CardTitle(place), k == 1 ? "Basilic" : std::to_string(k + 1));
        EXPECT_EQ(place.Get<Platform::Button>() != nullptr, k == 1);
        // Six places 154 units apart, centred on the row: place 0 sits at -2.5 * 154 = -385 and
        // place 5 at +385. An empty place carries no button, so a tap on it opens nothing.
        EXPECT_FLOAT_EQ(place.Transform().AnchoredPosition().x, (static_cast<float>(k) - 2.5f) * 154);
    }

    // The tiles: rarest look and variant count, locked cards with their number.
    const std::vector<Node*> alpha = Cells(screen, "Alpha");
    ASSERT_EQ(alpha.size(), 3u);
    EXPECT_EQ(CardTitle(*alpha[0]), "Abricot");
    EXPECT_EQ(CardTag(*alpha[0]), "+1 variante");
    EXPECT_EQ(CardTitle(*alpha[2]), "???");
    EXPECT_EQ(CardSubtitle(*alpha[2]), "n° a3");
    // A card not yet found has no button either, so its sheet cannot be reached from the list.
    EXPECT_EQ(alpha[2]->Get<Platform::Button>(), nullptr);
    // The tag counts the looks beyond the one drawn on the tile: b1 is owned in four looks, two on
    // each colour side, which leaves three.
    EXPECT_EQ(CardTag(Tile(screen, "Beta", 0)), "+3 variantes");
    // Below the screen's edge the last family's tile is built once scrolled to.
    EXPECT_EQ(Cells(screen, "Gamma").size(), 0u);
    host.Wheel({540, 960}, {0, -20});
    Wait(1);
    EXPECT_EQ(CardTag(Tile(screen, "Gamma", 0)), "");
}

TEST_F(CollectionScreenTest, EachFilterChoiceRelabelsItsButtonAndRebuildsTheList) {
    CollectionScreen& screen = Open();
    // The first choice is made step by step to check the popup's title and entries; the later ones
    // go through the Filter helper.
    Tap(InScreen("Filtres/Filtre famille"));
    EXPECT_EQ(PopupTitle(), "Famille");
    EXPECT_EQ(PopupChoices(), (std::vector<std::string>{"Toutes", "Alpha", "Beta", "Gamma"}));
    Choose("Alpha");
    EXPECT_EQ(screen.FilterButtonLabel(RegistryFilterKind::Family), "Alpha");
    EXPECT_EQ(InScreen("Filtres/Filtre famille/Texte").Get<Platform::Text>()->GetColor(), Ui::Accent());
    // With a filter set, the showcase and series sections leave the list, a count line takes the
    // top, and the family heading loses its progress figures.
    EXPECT_EQ(ListRows(screen), (std::vector<std::string>{"3 cartes, dont 2 trouvées", "Alpha", "[Alpha]"}));
    EXPECT_EQ(Cells(screen, "Alpha").size(), 3u);

    // Filters add up: the family choice is still in force, so of Alpha's three cards the one owned
    // in shiny remains.
    Filter("Filtre couleur", "Shiny");
    EXPECT_EQ(screen.FilterButtonLabel(RegistryFilterKind::Color), "Shiny");
    EXPECT_EQ(ListRows(screen), (std::vector<std::string>{"1 carte, dont 1 trouvée", "Alpha", "[Alpha]"}));
    EXPECT_EQ(CardTitle(*Cells(screen, "Alpha")[0]), "Amande");

    // Dropping the family filter leaves the colour filter alone. Alpha and Beta each have one
    // shiny card, and Gamma, with no match, gets no heading at all.
    Filter("Filtre famille", "Toutes");
    EXPECT_EQ(screen.FilterButtonLabel(RegistryFilterKind::Family), "Familles");
    EXPECT_EQ(ListRows(screen),
              (std::vector<std::string>{"2 cartes, dont 2 trouvées", "Alpha", "[Alpha]", "Beta", "[Beta]"}));

    Filter("Filtre rareté", "Légendaire");
    EXPECT_EQ(ListRows(screen), (std::vector<std::string>{"Aucune carte ne correspond à ces filtres."}));

    // No glitched card yet: the variant popup does not offer it.
    Filter("Filtre variante", "Brillante");
    EXPECT_EQ(screen.FilterButtonLabel(RegistryFilterKind::Variant), "Brillante");
    Tap(InScreen("Filtres/Filtre variante"));
    const std::vector<std::string> variants = PopupChoices();
    // The entry that clears the filter plus seven variants.
    EXPECT_EQ(variants.size(), 8u);
    EXPECT_EQ(variants.back(), "Dorée irisée");
    // A tap beside the popup closes it and changes nothing.
    TapAt({540, 30});
    Wait(0.2);
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(screen.FilterButtonLabel(RegistryFilterKind::Variant), "Brillante");

    Filter("Filtre rareté", "Toutes");
    Filter("Filtre couleur", "Toutes");
    Filter("Filtre variante", "Toutes");
    EXPECT_FALSE(screen.Filters().Filtering());
    // Back to the 13 rows of the unfiltered list, so clearing each filter in turn restores the
    // showcase and series sections too.
    EXPECT_EQ(ListRows(screen).size(), 13u);
}

TEST_F(CollectionScreenTest, ATileOpensTheSheetOnItsLookAndBackClosesOnlyTheSheet) {
    CollectionScreen& screen = Open();
    // a2 is owned in a single copy, a shiny one, so its tile shows that look and the sheet must
    // open on the shiny side without a tap on the tab.
    Tap(Tile(screen, "Alpha", 1));
    ASSERT_TRUE(screen.IsDetailOpen());
    EXPECT_EQ(screen.DetailCard(), "a2");
    EXPECT_TRUE(screen.ShinyTab());
    EXPECT_EQ(screen.SelectedLook()->Variant(), Variant::Shiny);
    EXPECT_EQ(TextOf(InSheet("Titre")), "n° a2");
    EXPECT_EQ(InScreen("Fiche").Get<Platform::Image>()->GetColor(), (Platform::Color{0, 0, 0, 0.85f}));

    // The same button closes the whole registry when no sheet is open. Here the sheet takes the
    // tap first, and the list behind it is still complete.
    Tap(InScreen("< Retour"));
    EXPECT_FALSE(screen.IsDetailOpen());
    EXPECT_EQ(Screen(), &screen);
    EXPECT_EQ(ListRows(screen).size(), 13u);

    // A plain card opens without preselection, on its base look.
    host.Wheel({540, 960}, {0, -20});
    Wait(1);
    Tap(Tile(screen, "Gamma", 0));
    EXPECT_FALSE(screen.ShinyTab());
    EXPECT_EQ(screen.LookIndex(), 0);
    Tap(InSheet("Fermer"));
    EXPECT_FALSE(screen.IsDetailOpen());
}

TEST_F(CollectionScreenTest, TheSheetRanksTheLooksMostCommonFirstWithTheirCopies) {
    CollectionScreen& screen = Open();
    screen.OpenDetail("b1", std::nullopt);
    Step();
    // Reads the strip as text, one entry per frame: a look not found has the title "?" and gives
    // its name, a found one gives its copy tag. The card is the frame's first child, because the
    // frame itself carries the selection outline.
    auto strip = [&] {
        std::vector<std::string> out;
        for (Node* frame : screen.LookStrip()->Children()) {
            const Node& card = *frame->Child(0);
            const std::string title = CardTitle(card);
            out.push_back(title == "?" ? "? " + CardSubtitle(card) : CardTag(card));
        }
        return out;
    };
    EXPECT_EQ(strip(), (std::vector<std::string>{"×1", "×1", "? Holo", "? Irisée", "? Dorée", "? Dorée brillante",
                                                 "? Dorée holo", "? Dorée irisée"}));
    EXPECT_EQ(TextOf(InSheet("Couleurs normales/Texte")), "Couleurs normales · 2");
    EXPECT_EQ(TextOf(InSheet("Shiny/Texte")), "Shiny · 2");
    // Two different counts: four copies over all looks of the card, then the copies of the
    // selected look alone.
    EXPECT_EQ(screen.DetailInfo(), "<b>Basilic</b>\nCommune · Beta\n4 exemplaires en tout · apparence normale : ×1");

    // The shiny side opens on its first found look; an owned combination joins its side's list.
    Tap(InSheet("Shiny"));
    EXPECT_TRUE(screen.ShinyTab());
    // Index 0 on this side is the plain shiny look, which is not owned, so the selection moves on
    // to the first owned one.
    EXPECT_EQ(screen.LookIndex(), 1);
    EXPECT_EQ(screen.SelectedLook()->Variant(), Variant::Foil | Variant::Shiny);
    // Eight looks are listed for each side whether found or not. The shiny card that is both foil
    // and holo is none of them, so it comes ninth, after the fixed ones.
    EXPECT_EQ(strip(), (std::vector<std::string>{"? Shiny", "×1", "? Holo shiny", "? Irisée shiny", "? Dorée shiny",
                                                 "? Dorée brillante shiny", "? Dorée holo shiny",
                                                 "? Dorée irisée shiny", "×1"}));
    EXPECT_EQ(screen.DetailInfo(),
              "<b>Basilic</b>\nCommune · Beta\n4 exemplaires en tout · apparence brillante shiny : ×1");
    // The selected look's frame is outlined, the others are clear.
    EXPECT_EQ(screen.LookStrip()->Child(1)->Get<Platform::Image>()->GetColor(), Ui::Ink());
    EXPECT_EQ(screen.LookStrip()->Child(0)->Get<Platform::Image>()->GetColor().a, 0);
    // Active tab colours.
    EXPECT_EQ(InSheet("Shiny/Remplissage").Get<Platform::Image>()->GetColor(), Ui::Hex(0xFF8AD8));
    EXPECT_EQ(InSheet("Couleurs normales/Remplissage").Get<Platform::Image>()->GetColor(), Ui::PanelLight());
    EXPECT_EQ(InSheet("Shiny/Texte").Get<Platform::Text>()->GetColor(), Ui::Outline());
}

TEST_F(CollectionScreenTest, PreselectionPicksTheSideAndTheExactLookOrTheBaseLook) {
    CollectionScreen& screen = Open();
    struct Case {
        std::optional<Variant> variant;
        bool shiny;
        Variant selected;
    };
    // An owned look is selected exactly. One that b1 is not owned in keeps only its side and falls
    // back to that side's base: Glitched with Shiny gives Shiny, Golden with Holo gives Normal.
    // The base is taken even when it is locked itself, as plain Shiny is here, whereas a tap on
    // the tab looks for the first found look.
    const Case cases[] = {
        {Variant::Foil | Variant::Holo | Variant::Shiny, true, Variant::Foil | Variant::Holo | Variant::Shiny},
        {Variant::Foil, false, Variant::Foil},
        {Variant::Glitched | Variant::Shiny, true, Variant::Shiny},
        {Variant::Golden | Variant::Holo, false, Variant::Normal},
        {std::nullopt, false, Variant::Normal},
    };
    for (const Case& c : cases) {
        screen.OpenDetail("b1", c.variant);
        EXPECT_EQ(screen.ShinyTab(), c.shiny);
        EXPECT_EQ(screen.SelectedLook()->Variant(), c.selected);
    }
    // Reopening resets the side and the look.
    screen.SelectLook(3);
    screen.OpenDetail("b1", std::nullopt);
    EXPECT_EQ(screen.LookIndex(), 0);
}

TEST_F(CollectionScreenTest, ALookNeverFoundShowsAsLockedAndCannotBePinned) {
    int pickerCalls = 0;
    // The picker is a static hook shared by every screen, and this one holds a reference to a
    // local counter, so it must not be called once the test has returned.
    CollectionScreen::ShowcasePicker() = [&](Node&, GameSession&, const CardLook&, CollectionScreen::Callback) {
        ++pickerCalls;
    };
    CollectionScreen& screen = Open();
    screen.OpenDetail("b1", std::nullopt);
    Step();
    Tap(*screen.LookStrip()->Child(2)->Child(0));
    EXPECT_EQ(screen.LookIndex(), 2);
    const Node& big = *screen.BigCard()->Child(0);
    EXPECT_EQ(CardTitle(big), "?");
    EXPECT_EQ(CardSubtitle(big), "Holo\npas encore trouvée");
    EXPECT_EQ(screen.PinLabel(), "Pas encore trouvée");
    Tap(InSheet("Bouton vitrine"));
    // The button stays in place with a locked label, but its tap must stop before the picker;
    // otherwise a look the player does not own could reach the showcase.
    EXPECT_EQ(pickerCalls, 0);
    EXPECT_EQ(screen.DetailInfo(), "<b>Basilic</b>\nCommune · Beta\n4 exemplaires en tout · apparence holo : ×0");
}

TEST_F(CollectionScreenTest, SwitchingSidesSelectsTheFirstFoundLookAndTheSameSideChangesNothing) {
    CollectionScreen& screen = Open();
    screen.OpenDetail("a1", std::nullopt);
    screen.SelectLook(1);
    // The normal side is already active. Were the switch carried out again, it would select the
    // first found look, index 0, and lose the choice of index 1.
    screen.SwitchColor(false);
    EXPECT_EQ(screen.LookIndex(), 1);
    // Nothing is found on a1's shiny side: its base look, locked.
    screen.SwitchColor(true);
    EXPECT_EQ(screen.LookIndex(), 0);
    EXPECT_EQ(screen.SelectedLook()->Variant(), Variant::Shiny);
    EXPECT_EQ(TextOf(InSheet("Shiny/Texte")), "Shiny · 0");
    screen.SwitchColor(false);
    // The earlier choice of index 1 is not remembered across sides: coming back selects the first
    // found look again.
    EXPECT_EQ(screen.LookIndex(), 0);
}

TEST_F(CollectionScreenTest, TheDescriptionLineAppearsOnlyForACardThatHasOne) {
    CollectionScreen& screen = Open();
    screen.OpenDetail("a1", Variant::Foil);
    EXPECT_EQ(screen.DetailInfo(),
              "<b>Abricot</b>\nCommune · Alpha\n<i>Un fruit bien rond.</i>\n4 exemplaires en tout · apparence "
              "brillante : ×1");
    // The info text carries bold and italic tags, which would show as plain characters if rich
    // text were off.
    EXPECT_TRUE(InSheet("Infos/Texte").Get<Platform::Text>()->RichText());
    screen.OpenDetail("a2", Variant::Shiny);
    // Without a description the line is left out whole, not left blank, and a single copy takes
    // the singular form.
    EXPECT_EQ(screen.DetailInfo(), "<b>Amande</b>\nRare · Alpha\n1 exemplaire en tout · apparence shiny : ×1");
}

TEST_F(CollectionScreenTest, PinningGoesThroughThePickerAndClearingCommitsAtOnce) {
    std::vector<std::string> picked;
    // What the showcase picker does: the player picks place 3.
    CollectionScreen::ShowcasePicker() = [&](Node& layer, GameSession& s, const CardLook& look,
                                             CollectionScreen::Callback done) {
        // The picker receives the overlay given to Open, so that it can draw above the sheet.
        EXPECT_EQ(&layer, overlay);
        picked.push_back(look.ToString());
        // The look names a card and a variant to pin; it does not carry the number of copies
        // owned.
        EXPECT_EQ(look.Copies(), 0);
        // Index 2 is the place shown as n°3. The pin and the commit come before done(), since the
        // sheet reads the player again in that callback to renew its label and status.
        s.Game().PinToShowcase(s.Player(), 2, look.CardId(), look.Variant());
        s.Commit();
        done();
    };
    int changed = 0;
    Session().SubscribeChanged([&] { ++changed; });
    CollectionScreen& screen = Open();
    Tap(Tile(screen, "Beta", 0));
    EXPECT_EQ(screen.PinLabel(), "Mettre en vitrine");
    EXPECT_EQ(screen.DetailStatus(), "");

    Tap(InSheet("Bouton vitrine"));
    ASSERT_EQ(picked.size(), 1u);
    // The tile opened the sheet on b1's rarest look, and that exact look, not the base one, is
    // what the picker is handed.
    EXPECT_EQ(picked[0], CardLook("b1", Variant::Foil | Variant::Holo | Variant::Shiny, 0).ToString());
    EXPECT_EQ(screen.PinLabel(), "Retirer de la vitrine");
    EXPECT_EQ(screen.DetailStatus(), "En vitrine, n°3 de l'étagère");
    EXPECT_NE(SaveText().find("\"b1\""), std::string::npos);
    EXPECT_EQ(changed, 1);

    // Closing the sheet rebuilds the list: the showcase row shows the pin.
    Tap(InSheet("Fermer"));
    EXPECT_EQ(CardTitle(*screen.List()->Child(1)->Child(2)), "Basilic");
    // A filled place works like a tile: it opens the sheet on the pinned look, so the button there
    // now offers to take it off.
    Tap(*screen.List()->Child(1)->Child(2));
    EXPECT_EQ(screen.SelectedLook()->Variant(), Variant::Foil | Variant::Holo | Variant::Shiny);

    const std::string pinnedSave = SaveText();
    Tap(InSheet("Bouton vitrine"));
    // Still one call: clearing needs no choice of place, so the button changes the player and
    // commits without the picker.
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_TRUE(Session().Player().Showcase().empty());
    EXPECT_EQ(screen.PinLabel(), "Mettre en vitrine");
    EXPECT_EQ(screen.DetailStatus(), "");
    EXPECT_NE(SaveText(), pinnedSave);
    // The save is parsed here, not searched for the card's id, because b1 stays in the collection
    // after it leaves the showcase.
    EXPECT_EQ(Core::SaveGame::Load(SaveText()).Showcase().size(), 0u);
    EXPECT_EQ(changed, 2);
}

TEST_F(CollectionScreenTest, WithoutAPickerConnectedThePinButtonOnlyWarns) {
    CollectionScreen& screen = Open();
    screen.OpenDetail("a1", std::nullopt);
    Platform::LogCapture log;
    // Needs an empty hook: a picker left in the static by another test would be called and no
    // warning logged.
    screen.OnPinPressed();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "vitrine indisponible"));
    EXPECT_TRUE(Session().Player().Showcase().empty());
}

TEST_F(CollectionScreenTest, AClearingThatCannotBeSavedIsLoggedAndTheSheetFollowsThePlayerInMemory) {
    Session().Player().Showcase().insert_or_assign(0, CardLook("a1", Variant::Normal, 0));
    CollectionScreen& screen = Open();
    screen.OpenDetail("a1", std::nullopt);
    EXPECT_EQ(screen.DetailStatus(), "En vitrine, n°1 de l'étagère");
    // Set after the screen has opened, so that the failure hits the commit made by the tap.
    disk.FillUpFor("sauvegarde");
    Platform::LogCapture log;
    Tap(InSheet("Bouton vitrine"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Vitrine non enregistrée"));
    // The removal is not rolled back when writing fails. Memory stays ahead of the disk, and label
    // and status follow memory.
    EXPECT_TRUE(Session().Player().Showcase().empty());
    EXPECT_EQ(screen.PinLabel(), "Mettre en vitrine");
    EXPECT_EQ(screen.DetailStatus(), "");
    // The next commit writes it.
    disk.Heal();
    // Nothing is changed in between: a plain commit writes the player's whole current state, which
    // carries the removal that failed earlier.
    Session().Commit();
    EXPECT_EQ(Core::SaveGame::Load(SaveText()).Showcase().size(), 0u);
}

// --- Card-only mode ---

TEST_F(CollectionScreenTest, ACardAloneZoomsInOverAVeilAndItsCloseCallbackRunsOnceAfterTheZoomOut) {
    // Stands in for the pack stage: paused by the tap that opened the sheet, resumed by the callback.
    bool collectPaused = true;
    int resumed = 0;
    CollectionScreen* screen = CollectionScreen::OpenCard(*column, *overlay, Session(), "b1", Variant::Foil, [&] {
        collectPaused = false;
        ++resumed;
    });
    ASSERT_NE(screen, nullptr);
    Node& root = screen->GetNode();
    EXPECT_TRUE(screen->CardOnly());
    EXPECT_TRUE(CollectionScreen::IsOpen());
    // Alone, the root is the veil and the sheet's own backdrop is clear, so the two do not darken
    // the view twice. Over the list it is the sheet's backdrop that darkens, at 0.85.
    EXPECT_EQ(root.Get<Platform::Image>()->GetColor(), (Platform::Color{0, 0, 0, 0.8f}));
    EXPECT_EQ(InScreen("Fiche").Get<Platform::Image>()->GetColor().a, 0);
    EXPECT_EQ(root.Find("Filtres"), nullptr);
    EXPECT_FLOAT_EQ(root.Get<Platform::CanvasGroup>()->Alpha(), 0);
    EXPECT_NEAR(InScreen("Fiche").LocalScale().x, 0.85f, 1e-5);
    EXPECT_EQ(screen->SelectedLook()->Variant(), Variant::Foil);
    Wait(0.25);
    EXPECT_FLOAT_EQ(root.Get<Platform::CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(InScreen("Fiche").LocalScale().x, 1);

    // A tap on the panel changes nothing; one on the veil around it closes.
    Tap(InSheet("Infos"));
    EXPECT_FALSE(screen->IsClosing());
    TapAt({540, 30});
    EXPECT_TRUE(screen->IsClosing());
    EXPECT_FALSE(root.Get<Platform::CanvasGroup>()->Interactable());
    // Halfway through the zoom-out the screen still exists and the callback has not run, so the
    // caller stays paused while the card is visible.
    Wait(0.08);
    EXPECT_TRUE(collectPaused);
    EXPECT_TRUE(CollectionScreen::IsOpen());
    Wait(0.1);
    EXPECT_FALSE(collectPaused);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(CollectionScreen::IsOpen());
    EXPECT_EQ(Screen(), nullptr);
    Wait(0.5);
    // A counter is used as well as the flag, because a flag alone could not show a second call.
    EXPECT_EQ(resumed, 1);
}

TEST_F(CollectionScreenTest, ATapOnARevealedCardHoldsThePackStageUntilTheSheetHasClosed) {
    // Wired as the home screen wires its stage: the tap opens the card alone, closing resumes.
    Node& centre = Ui::Stretch(Ui::Node("Centre", *column), 30, 600, 30, 500);
    PackArea& stage = PackArea::Create(centre);
    // The close callback can outlive the stage, so it keeps a node handle and asks for the node
    // when it runs; a destroyed stage gives null and nothing is resumed.
    const NodeRef stageNode = stage.NodeHandle();
    stage.CardTapped.Subscribe([&](const Core::PulledCard& pull) {
        CollectionScreen::OpenCard(*column, *overlay, Session(), pull.Card().Id(), pull.Variant(), [stageNode] {
            if (Node* n = stageNode.Get()) n->Get<PackArea>()->ResumeAutoCollect();
        });
    });
    const Core::CardCatalog& catalog = Session().Game().Catalog();
    stage.Play(Core::PackResult({Core::PulledCard(catalog.Get("a1"), Variant::Foil, false, false, Variant::Normal, false),
                                 Core::PulledCard(catalog.Get("b2"), Variant::Normal, true, true, Variant::Normal, false)},
                                false, {}, std::nullopt, std::nullopt, 0));
    Wait(1.5);
    for (int i = 0; i < stage.CardCount(); ++i) stage.Reveal(i);
    Wait(1.5);
    ASSERT_TRUE(stage.IsShowingCards());
    // The countdown must be running before the tap, or the later check that it has stopped would
    // pass for the wrong reason.
    ASSERT_TRUE(stage.IsAutoCollectPending());

    Tap(stage.Card(0)->GetNode());
    CollectionScreen* sheet = Screen();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->CardOnly());
    EXPECT_EQ(sheet->SelectedLook()->Variant(), Variant::Foil);
    // The tap handler above opens the sheet and pauses nothing, so it is the stage that halts its
    // own countdown when a card is tapped. The callback has only to restart it.
    EXPECT_FALSE(stage.IsAutoCollectPending());
    // Long after the stage's own delay the cards are still on show.
    Wait(5);
    EXPECT_TRUE(stage.IsShowingCards());

    TapAt({540, 30});
    Wait(0.05);
    EXPECT_FALSE(stage.IsAutoCollectPending());
    Wait(0.2);
    EXPECT_FALSE(CollectionScreen::IsOpen());
    EXPECT_TRUE(stage.IsAutoCollectPending());
    // This wait is enough for the resumed stage to collect and go idle, so the 5 s spent under the
    // open sheet were well past its delay.
    Wait(3.5);
    EXPECT_TRUE(stage.IsIdle());
}

TEST_F(CollectionScreenTest, TheCloseCrossOfACardAloneClosesTheWholeScreenOnce) {
    int closed = 0;
    CollectionScreen::OpenCard(*column, *overlay, Session(), "a2", Variant::Shiny, [&] { ++closed; });
    Wait(0.3);
    Node& cross = InSheet("Fermer");
    Tap(cross);
    // A second close while zooming out is ignored.
    if (CollectionScreen* screen = Screen()) screen->CloseDetail();
    Wait(0.3);
    EXPECT_EQ(closed, 1);
    // With no list behind it, closing the sheet ends the whole screen, and the count of open
    // screens returns to zero.
    EXPECT_EQ(CollectionScreen::OpenCount(), 0);
}

TEST_F(CollectionScreenTest, ACanvasTornDownUnderAnOpenScreenLeavesNothingCounted) {
    int closed = 0;
    CollectionScreen::OpenCard(*column, *overlay, Session(), "a1", Variant::Normal, [&] { ++closed; });
    CollectionScreen::Open(*column, *overlay, Session());
    // Screens are counted, not held as a single flag: two may be open at once, and IsOpen turns
    // false when both are gone.
    EXPECT_EQ(CollectionScreen::OpenCount(), 2);
    Wait(0.1);
    // Destroying the canvas goes around the normal close, in the middle of the opening animation,
    // so the count has to drop as the nodes die.
    canvas->Destroy();
    Step();
    EXPECT_FALSE(CollectionScreen::IsOpen());
    // Its caller went with the canvas: the callback is not run.
    EXPECT_EQ(closed, 0);
}

// --- Ids the catalog does not know ---

TEST_F(CollectionScreenTest, ASaveNamingUnknownCardsOpensTheRegistryAndKeepsThem) {
    Core::PlayerState player = Session().Game().NewPlayer();
    OwnRegistryLooks(player);
    // One unknown card is put in both places a save can name it, the collection and showcase place
    // 0, next to a known card at place 3.
    player.Collection().Add("zz-9", Variant::Holo, 2);
    player.Showcase().insert_or_assign(0, CardLook("zz-9", Variant::Holo, 0));
    player.Showcase().insert_or_assign(3, CardLook("g1", Variant::Normal, 0));
    {
        // The inner block closes the stream, and so flushes the file, before the session is loaded
        // from it.
        std::ofstream out(GameSession::SavePath(), std::ios::binary | std::ios::trunc);
        out << Core::SaveGame::Save(player);
    }
    session = GameSession::Load(false, disk);

    Platform::LogCapture log;
    CollectionScreen& screen = CollectionScreen::Open(*column, *overlay, *session);
    Wait(0.5);
    const Node& showcase = *screen.List()->Child(1);
    // The unknown card's place is drawn as an empty one, with its number and no button, although
    // the player's data still holds it.
    EXPECT_EQ(CardTitle(*showcase.Child(0)), "1");
    EXPECT_EQ(showcase.Child(0)->Get<Platform::Button>(), nullptr);
    EXPECT_EQ(CardTitle(*showcase.Child(3)), "Gingembre");
    EXPECT_EQ(screen.Header().substr(0, 13), "4 / 6 cartes ");
    Filter("Filtre variante", "Holo");
    // The two Holo copies of zz-9 are not counted: the filter goes through catalog cards, and one
    // of those matches.
    EXPECT_EQ(ListRows(screen).front(), "1 carte, dont 1 trouvée");

    // Taking g1 off commits a save that still names the unknown card in both places.
    Filter("Filtre variante", "Toutes");
    Tap(*screen.List()->Child(1)->Child(3));
    Tap(InSheet("Bouton vitrine"));
    const Core::PlayerState saved = Core::SaveGame::Load(SaveText());
    EXPECT_EQ(saved.Collection().Count("zz-9", Variant::Holo), 2);
    ASSERT_EQ(saved.Showcase().size(), 1u);
    EXPECT_EQ(saved.Showcase().at(0).CardId(), "zz-9");
    // This must come before the call below, which logs a warning into the same capture.
    for (const Platform::LogEntry& e : log.Entries()) EXPECT_LT(e.level, Platform::LogLevel::Warning) << e.message;

    // Alone, an unknown card opens nothing and hands control straight back.
    int closed = 0;
    // The callback runs inside the call, with no wait needed. A caller that paused itself before
    // opening would otherwise stay paused, as no screen exists to close.
    EXPECT_EQ(CollectionScreen::OpenCard(*column, *overlay, *session, "zz-9", Variant::Holo, [&] { ++closed; }), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "zz-9"));
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
