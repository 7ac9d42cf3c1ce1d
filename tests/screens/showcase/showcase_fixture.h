#pragma once
// The showcase on the registry's headless screen and session (the registry catalog and player),
// with the screens connected as the game connects them (the card sheet's pin button opens the
// showcase picker).
#include <string>

#include "screens/collection/collection_fixture.h"
#include "screens/screens.h"
#include "screens/showcase/showcase_screen.h"

namespace ZimbryCards::App::Testing {

class ShowcaseFixture : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        ShowcaseScreen::ResetStatics();
        ConnectScreens();
    }
    void TearDown() override {
        CollectionFixture::TearDown();
        ShowcaseScreen::ResetStatics();
    }

    // Pins a look straight into the player, as an earlier session left it.
    void Pin(int place, const std::string& id, Core::Variant variant) {
        Session().Player().Showcase().insert_or_assign(place, Core::CardLook(id, variant, 0));
    }
    ShowcaseScreen& OpenShelf() {
        ShowcaseScreen& screen = ShowcaseScreen::Open(*column, *overlay, Session());
        Wait(0.5);
        return screen;
    }
    // The live shelf on the column, the live picker on the overlay, or null.
    ShowcaseScreen* Shelf() { return Live(column); }
    ShowcaseScreen* Picker() { return Live(overlay); }
    static ShowcaseScreen* Live(Node* layer) {
        Node* node = layer->Find(ShowcaseScreen::NodeName);
        return node && !node->IsDestroyed() ? node->Get<ShowcaseScreen>() : nullptr;
    }

    // A place of a screen's shelf (numbered from 1 as on screen) and its card.
    Node& Place(ShowcaseScreen& screen, int number) {
        return Need(screen.List(), std::string(ShowcaseScreen::ShelfName) + "/Place " + std::to_string(number));
    }
    Node& Card(ShowcaseScreen& screen, int number) { return Need(&Place(screen, number), "Carte"); }
    void TapPlace(ShowcaseScreen& screen, int number) { Tap(Card(screen, number)); }
    Node& InShelf(ShowcaseScreen& screen, const std::string& path) { return Need(&screen.GetNode(), path); }
    bool PanelShown(ShowcaseScreen& screen) { return InShelf(screen, ShowcaseScreen::ActionsName).ActiveSelf(); }
    // Which selection frames are on, place by place.
    std::vector<bool> Highlights(ShowcaseScreen& screen) {
        std::vector<bool> on;
        for (Node* child : Need(screen.List(), ShowcaseScreen::ShelfName).Children())
            if (child->Name() == "Sélection") on.push_back(child->ActiveSelf());
        return on;
    }
    // The titles of the shelf's cards, place by place ("+" for an empty place).
    std::vector<std::string> Titles(ShowcaseScreen& screen) {
        std::vector<std::string> out;
        for (int n = 1; n <= 6; ++n) out.push_back(CardTitle(Card(screen, n)));
        return out;
    }
    // The card sheet alone on the column, or null.
    CollectionScreen* Sheet() {
        CollectionScreen* screen = Screen();
        return screen && screen->CardOnly() ? screen : nullptr;
    }
};

}  // namespace ZimbryCards::App::Testing
