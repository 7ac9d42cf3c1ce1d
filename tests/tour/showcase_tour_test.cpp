// The player's tour of the showcase on a phone-shaped screen (1080 x 2400, 120 pixels of notch
// at the top) over the real application, its screens as the game connects them, and the sample
// catalog: the shelf, a selection and a swap, the hidden chrome, an empty place to the registry,
// a card's sheet and the picker, the shelf again, a card's sheet from the shelf and the badge
// board. Pictures of each step are written to look at.
//
// Until the home screen exists, the tour opens the showcase the way its showcase button will.
#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "screens/collection/collection_screen.h"
#include "screens/collection/lazy_grid.h"
#include "screens/showcase/showcase_screen.h"
#include "tour/tour_fixture.h"

namespace ZimbryCards::App::Tour {
namespace {

using namespace App::Testing;
using Core::CardLook;
using Core::Variant;

class ShowcaseTour : public TourFixture {
protected:
    void SetUp() override {
        TourFixture::SetUp();
        CollectionScreen::ResetStatics();
        ShowcaseScreen::ResetStatics();
        Platform::Random::Seed(20);
        SeedWelcomeMark();
        ConnectGame();
        // The home screen is not built yet: an empty column stands in for it.
        ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
        BootApp();
        OwnSomeCards();
    }
    void TearDown() override {
        TourFixture::TearDown();
        CollectionScreen::ResetStatics();
        CollectionScreen::ShowcasePicker() = nullptr;
        ShowcaseScreen::ResetStatics();
        Platform::Random::Reset();
    }

    Node& In(Node& parent, const std::string& path) {
        Node* node = parent.Find(path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node;
    }
    ShowcaseScreen& Shelf(Node& layer) {
        Node& node = In(layer, ShowcaseScreen::NodeName);
        if (node.IsDestroyed()) throw std::runtime_error("showcase gone");
        return *node.Get<ShowcaseScreen>();
    }
    CollectionScreen* Registry() {
        Node* node = Column().Find(CollectionScreen::NodeName);
        return node && !node->IsDestroyed() ? node->Get<CollectionScreen>() : nullptr;
    }
    Node& PlaceCard(ShowcaseScreen& screen, int number) {
        return In(*screen.List(), std::string(ShowcaseScreen::ShelfName) + "/Place " + std::to_string(number) + "/Carte");
    }
    // A tap as a player makes it, past the tap cooldown.
    void TapNode(const Node& node) {
        Wait(0.4);
        Tap(node);
    }

    // A player some packs in: every third card, some in a finish or shiny, one glitched, a
    // completed family's worth of badges, three cards on the shelf.
    void OwnSomeCards() {
        Core::PlayerState& player = Session().Player();
        Core::Collection& c = player.Collection();
        const auto& all = Session().Game().Catalog().All();
        for (size_t i = 0; i < all.size(); i += 3) c.Add(all[i].Id(), Variant::Normal, 1 + static_cast<int>(i % 4));
        c.Add(all[0].Id(), Variant::Foil, 1);
        c.Add(all[0].Id(), Variant::Holo | Variant::Shiny, 1);
        c.Add(all[1].Id(), Variant::Shiny, 2);
        c.Add(all[6].Id(), Variant::Golden, 1);
        c.Add(all[21].Id(), Variant::Glitched, 1);
        for (const Core::CardDefinition* card : Session().Game().Catalog().ByFamily(all[3].Family()))
            c.Add(card->Id(), Variant::Normal, 1);
        player.Showcase().insert_or_assign(0, CardLook(all[6].Id(), Variant::Golden, 0));
        player.Showcase().insert_or_assign(2, CardLook(all[1].Id(), Variant::Shiny, 0));
        player.Showcase().insert_or_assign(4, CardLook(all[3].Id(), Variant::Normal, 0));
    }
};

TEST_F(ShowcaseTour, TheShelfItsPickerAndTheBadgeBoard) {
    Platform::LogCapture log;
    const auto& all = Session().Game().Catalog().All();

    // The home screen's showcase button.
    ShowcaseScreen::Open(Column(), Overlay(), Session());
    Wait(0.5);
    ShowcaseScreen& shelf = Shelf(Column());
    Shoot("vitrine.png");

    // A card selected, then swapped with another.
    TapNode(PlaceCard(shelf, 3));
    EXPECT_EQ(shelf.Selected(), 2);
    Shoot("vitrine_selection.png");
    TapNode(PlaceCard(shelf, 1));
    EXPECT_EQ(Session().Player().Showcase().at(0).CardId(), all[1].Id());
    EXPECT_EQ(Session().Player().Showcase().at(2).CardId(), all[6].Id());

    // The chrome hidden, then woken by a tap.
    TapNode(In(shelf.GetNode(), "Interface/Masquer"));
    Wait(0.4);
    Shoot("vitrine_masquee.png");
    TapNode(PlaceCard(shelf, 1));
    EXPECT_TRUE(shelf.ChromeVisible());
    EXPECT_EQ(shelf.Selected(), std::nullopt);

    // An empty place: the registry, a card's sheet, its pin button, the picker.
    TapNode(PlaceCard(shelf, 2));
    ASSERT_NE(Registry(), nullptr);
    Wait(0.4);
    Node& grid = In(*Registry()->List(), Session().Game().Catalog().Families()[0]);
    TapNode(*grid.Get<LazyGrid>()->Cell(0));
    ASSERT_TRUE(Registry()->IsDetailOpen());
    TapNode(In(Column(), "Collection/Fiche/Panneau/Bouton vitrine"));
    ShowcaseScreen& picker = Shelf(Overlay());
    EXPECT_TRUE(picker.Picking());
    // On the overlay, but its title clear of the notch.
    EXPECT_LE(ScreenRect(In(picker.GetNode(), "Interface/Titre")).Max().y, Height - SafeTop);
    Wait(0.4);
    Shoot("vitrine_choix.png");
    TapNode(PlaceCard(picker, 2));
    EXPECT_EQ(Registry()->PinLabel(), "Retirer de la vitrine");
    EXPECT_EQ(Registry()->DetailStatus(), "En vitrine, n°2 de l'étagère");
    Wait(0.4);
    Shoot("vitrine_fiche_epinglee.png");
    TapNode(In(Column(), "Collection/< Retour"));
    TapNode(In(Column(), "Collection/< Retour"));
    Wait(0.4);
    EXPECT_EQ(Registry(), nullptr);
    Shoot("vitrine_rangee.png");

    // A pinned card's sheet from the shelf.
    TapNode(PlaceCard(shelf, 5));
    TapNode(In(shelf.GetNode(), "Carte sélectionnée/Boutons/Voir la fiche"));
    ASSERT_NE(Registry(), nullptr);
    EXPECT_TRUE(Registry()->CardOnly());
    Wait(0.4);
    Shoot("vitrine_fiche.png");
    TapNode(In(Column(), "Collection/Fiche/Panneau/Fermer"));
    Wait(0.4);
    EXPECT_EQ(Registry(), nullptr);

    // Down to the badge board.
    Scroll(1000);
    Shoot("vitrine_badges.png");
    Scroll(1500);
    Shoot("vitrine_badges_suite.png");

    TapNode(In(shelf.GetNode(), "Interface/< Retour"));
    Wait(0.4);
    EXPECT_FALSE(ShowcaseScreen::IsOpen());
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace ZimbryCards::App::Tour
