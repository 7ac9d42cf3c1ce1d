// The player's tour of the registry on a phone-shaped screen (1080 x 2400, 120 pixels of notch at
// the top) over the real application and the sample catalog: the list, a scroll, each filter, a
// card's sheet, pinning its look to the showcase, back to the list, and a card's sheet alone as
// a tap on a revealed card opens it. Pictures of each step are written to look at.
//
// Until the home screen exists, the tour opens the registry and the card alone the way the home
// screen will (its registry button, its pack stage's card tap), and a stand-in picker pins the
// look in the first free place as the showcase picker will once the player has chosen it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/system/log.h"
#include "platform/system/random.h"
#include "screens/collection/collection_screen.h"
#include "screens/collection/lazy_grid.h"
#include "tour/tour_fixture.h"

namespace ZimbryCards::App::Tour {
namespace {

using namespace App::Testing;
using Core::Variant;

class CollectionTour : public TourFixture {
protected:
    void SetUp() override {
        CollectionScreen::ResetStatics();
        TourFixture::SetUp();
        SeedWelcomeMark();
        // The same decoration on every run, so the pictures can be compared.
        Platform::Random::Seed(19);
        // The home screen is not built yet: an empty column stands in for it.
        ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
        CollectionScreen::ShowcasePicker() = [](Node&, GameSession& session, const Core::CardLook& look,
                                                CollectionScreen::Callback picked) {
            int place = 0;
            while (session.Player().Showcase().contains(place)) ++place;
            session.Game().PinToShowcase(session.Player(), place, look.CardId(), look.Variant());
            session.Commit();
            picked();
        };
        BootApp();
        OwnSomeCards();
    }
    void TearDown() override {
        TourFixture::TearDown();
        CollectionScreen::ResetStatics();
        CollectionScreen::ShowcasePicker() = nullptr;
        Platform::Random::Reset();
    }

    CollectionScreen* Screen() {
        Node* node = Column().Find(CollectionScreen::NodeName);
        return node && !node->IsDestroyed() ? node->Get<CollectionScreen>() : nullptr;
    }
    Node& In(Node& parent, const std::string& path) {
        Node* node = parent.Find(path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node;
    }
    Node& InScreen(const std::string& path) { return In(Column(), std::string(CollectionScreen::NodeName) + "/" + path); }

    // A player some packs in: every third card, some in a finish or shiny, one glitched.
    void OwnSomeCards() {
        Core::Collection& c = Session().Player().Collection();
        const auto& all = Session().Game().Catalog().All();
        for (size_t i = 0; i < all.size(); i += 3) c.Add(all[i].Id(), Variant::Normal, 1 + static_cast<int>(i % 4));
        c.Add(all[0].Id(), Variant::Foil, 1);
        c.Add(all[0].Id(), Variant::Holo | Variant::Shiny, 1);
        c.Add(all[1].Id(), Variant::Shiny, 2);
        c.Add(all[6].Id(), Variant::Golden, 1);
        c.Add(all[21].Id(), Variant::Glitched, 1);
        c.Add(all[24].Id(), Variant::Foil | Variant::Shiny, 1);
        Session().Player().Showcase().insert_or_assign(0, Core::CardLook(all[6].Id(), Variant::Golden, 0));
    }

    // Past the tap cooldown, where the node is now.
    void TapLater(const Node& node) {
        Wait(0.4);
        Tap(node);
    }
    void Filter(const char* button, const std::string& choice) {
        TapLater(InScreen(std::string("Filtres/") + button));
        TapLater(In(Overlay(), "Fenêtre/Panneau/" + choice));
        Wait(0.3);
    }
};

TEST_F(CollectionTour, TheRegistryItsFiltersAndACardsSheet) {
    LogCapture log;
    const std::string first = Session().Game().Catalog().All()[0].Id();

    // The home screen's registry button.
    CollectionScreen::Open(Column(), Overlay(), Session());
    Wait(0.5);
    ASSERT_NE(Screen(), nullptr);
    Shoot("collection_liste.png");

    Scroll(900, 1200);
    Shoot("collection_defilee.png");
    Scroll(-2000, 1200);

    Filter("Filtre famille", "Brainrot");
    Shoot("collection_filtre_famille.png");
    Filter("Filtre rareté", "Commune");
    Filter("Filtre famille", "Toutes");
    Shoot("collection_filtre_rarete.png");
    Filter("Filtre couleur", "Shiny");
    Filter("Filtre rareté", "Toutes");
    Shoot("collection_filtre_couleur.png");
    Filter("Filtre variante", "Holo");
    Shoot("collection_filtre_variante.png");
    Filter("Filtre couleur", "Couleurs normales");
    Shoot("collection_filtre_vide.png");
    Filter("Filtre couleur", "Toutes");
    Filter("Filtre variante", "Toutes");
    ASSERT_FALSE(Screen()->Filters().Filtering());

    // The first family's first card: the sheet on its rarest look.
    Node& grid = In(*Screen()->List(), Session().Game().Catalog().Families()[0]);
    TapLater(*grid.Get<LazyGrid>()->Cell(0));
    ASSERT_TRUE(Screen()->IsDetailOpen());
    Wait(0.5);
    Shoot("collection_fiche.png");
    TapLater(InScreen("Fiche/Panneau/Bouton vitrine"));
    EXPECT_EQ(Screen()->PinLabel(), "Retirer de la vitrine");
    EXPECT_EQ(Screen()->DetailStatus(), "En vitrine, n°2 de l'étagère");
    Shoot("collection_fiche_en_vitrine.png");

    TapLater(InScreen("< Retour"));
    EXPECT_FALSE(Screen()->IsDetailOpen());
    Wait(0.3);
    Shoot("collection_vitrine.png");
    TapLater(InScreen("< Retour"));
    Wait(0.4);
    EXPECT_EQ(Screen(), nullptr);

    // A tap on a revealed card of the pack stage: the sheet alone; the stage resumes on close.
    bool resumed = false;
    CollectionScreen::OpenCard(Column(), Overlay(), Session(), first, Variant::Holo | Variant::Shiny,
                               [&resumed] { resumed = true; });
    Wait(0.5);
    Shoot("collection_fiche_seule.png");
    TapAt({540, static_cast<float>(Height - SafeTop - 20)});
    Wait(0.4);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(CollectionScreen::IsOpen());

    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace ZimbryCards::App::Tour
