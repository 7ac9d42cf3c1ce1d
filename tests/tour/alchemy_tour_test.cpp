// The player's tour of the alchemy screen on a phone-shaped screen (1080 x 2400, 120 pixels of
// notch at the top): with the duplicates of a few packs, the player composes a recipe in the
// workshop, crafts a card, watches it rise from the cauldron and complete a series, then recycles
// what is left. Pictured: the rows, the dialog, the cauldron, the rising card, the series popup, the
// confirmation and the message.
//
// Until the home screen exists, the tour opens the screen the way its alchemy button will.
#include <gtest/gtest.h>

#include <string>

#include "core/base/format.h"
#include "platform/system/log.h"
#include "platform/ui/text.h"
#include "screens/alchemy/alchemy_screen.h"
#include "support/scripted_random.h"
#include "platform/system/random.h"
#include "tour/tour_fixture.h"

namespace ZimbryCards::App::Tour {
namespace {

using namespace App::Testing;
using Core::Rarity;
using Core::Variant;

class AlchemyTour : public TourFixture {
protected:
    void SetUp() override {
        AlchemyScreen::ResetStatics();
        // As on a French phone: decimal commas.
        culture = Core::Culture::Current();
        Core::Culture::SetCurrent(Core::Culture::French());
        TourFixture::SetUp();
        SeedWelcomeMark();
        // The same decoration on every run, so the pictures can be compared.
        Platform::Random::Seed(21);
        // The home screen is not built yet: an empty column stands in for it.
        ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
        // The rules' draws are scripted, so the crafted card is known.
        BootApp([this] { return GameSession::Load(false, Platform::Disk::Real(), &rules); });
    }
    void TearDown() override {
        TourFixture::TearDown();
        AlchemyScreen::ResetStatics();
        Platform::Random::Reset();
        Core::Culture::SetCurrent(culture);
    }

    static std::string TextOf(const Node& node) {
        const auto* text = node.Get<Text>();
        return text ? text->GetText() : "";
    }
    // A finger's tap on what the screen shows there, past any control's cooldown.
    void TapOnScreen(const Node& node) {
        Wait(0.4);
        const Vec2 p = ScreenRect(node).Center();
        ASSERT_TRUE(p.x > 0 && p.x < Width && p.y > 0 && p.y < Height - SafeTop) << node.Path() << " is off screen";
        TapAt(p);
    }
    void TapOnScreen(const std::string& path) { TapOnScreen(Need(path)); }

    // The duplicates of a few packs: the first cards of the first family, some twice or more.
    void GiveDuplicates() {
        const Core::CardCatalog& catalog = Session().Game().Catalog();
        Core::Collection& collection = Session().Player().Collection();
        const auto& family = catalog.ByFamily(catalog.Families().front());
        for (size_t i = 0; i < family.size(); ++i) {
            const Core::CardDefinition& card = *family[i];
            if (card.Rarity() == Rarity::Common && i < 5) collection.Add(card.Id(), Variant::Normal, 3);
            if (card.Rarity() == Rarity::Uncommon) collection.Add(card.Id(), Variant::Normal, 2);
            if (card.Rarity() == Rarity::Rare) collection.Add(card.Id(), Variant::Normal, 1);
        }
    }

    ZimbryCards::Testing::ScriptedRandom rules;
    Core::Culture culture;
};

TEST_F(AlchemyTour, ComposeARecipeCraftACardThenRecycleTheRest) {
    LogCapture log;
    GiveDuplicates();
    const std::string screen = "Zone sûre/Colonne portrait/Alchimie/";
    const std::string list = screen + "Défilement/Vue/Contenu";
    AlchemyScreen::Open(Column(), Overlay(), Session());
    Wait(0.5);
    Shoot("alchimie_liste.png");

    // A card of the first family never found yet, in the grid's second row.
    const std::string family = Session().Game().Catalog().Families().front();
    Node& tile = *Need(list + "/" + family).Child(5);
    TapOnScreen(tile);
    ASSERT_NE(Find(screen + "Atelier"), nullptr);
    TapOnScreen(screen + "Atelier/Panneau/Commune/+");
    TapOnScreen(screen + "Atelier/Panneau/Commune/+");
    TapOnScreen(screen + "Atelier/Panneau/Fabriquer");
    Wait(0.2);
    Shoot("alchimie_atelier_court.png");
    TapOnScreen(screen + "Atelier/Panneau/Le moins cher");
    TapOnScreen(screen + "Atelier/Panneau/Peu commune/+");
    Wait(0.2);
    Shoot("alchimie_atelier.png");

    // A Foil card comes out of the cauldron.
    for (Variant badge : Core::Variants::Badges) rules.D(badge == Variant::Foil ? 0.0 : 0.999);
    TapOnScreen(screen + "Atelier/Panneau/Fabriquer");
    ASSERT_NE(Find("Fenêtres/Chaudron"), nullptr);
    Wait(0.3);
    Shoot("alchimie_chaudron.png");
    Wait(0.9);
    Shoot("alchimie_potion.png");
    for (int i = 0; i < 300 && !Need("Fenêtres/Chaudron").Find("Texte"); ++i) Frame();
    Wait(0.3);
    Shoot("alchimie_carte.png");
    TapOnScreen(Need("Fenêtres/Chaudron/Carte"));
    EXPECT_EQ(Find("Fenêtres/Chaudron"), nullptr);

    // The first four cards of the family make a series, complete with this craft.
    Wait(0.5);
    Shoot("alchimie_serie.png");
    EXPECT_EQ(TextOf(Need("Fenêtres/Fenêtre/Panneau/Texte")), "Série terminée !");
    TapOnScreen("Fenêtres/Fenêtre/Panneau/Trop bien");
    Wait(0.3);
    EXPECT_EQ(Find("Fenêtres/Fenêtre"), nullptr);

    // What is left goes for energy.
    const int energy = Session().Player().Energy().Current();
    Node* recycle = nullptr;
    for (Node* child : Need(list).Children())
        if (child->Name().rfind("Tout recycler", 0) == 0) recycle = child;
    ASSERT_NE(recycle, nullptr);
    TapOnScreen(*recycle);
    Wait(0.4);
    Shoot("alchimie_recycler.png");
    TapOnScreen("Fenêtres/Fenêtre/Panneau/Recycler");
    Wait(0.2);
    Shoot("alchimie_recycle.png");
    EXPECT_GT(Session().Player().Energy().Current(), energy);
    EXPECT_NE(TextOf(Need(screen + "Message")).find("doublons recyclés"), std::string::npos);

    TapOnScreen(screen + "< Retour");
    Wait(0.4);
    EXPECT_FALSE(AlchemyScreen::IsOpen());
    EXPECT_TRUE(rules.Done());
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace ZimbryCards::App::Tour
