#pragma once
// The real application root with the ad service and the screens connected, on a temporary data
// folder; the home screen is a bare node "Accueil" in the column, and opened web addresses are
// noted instead of reaching a browser.
#include <string>
#include <vector>

#include "ads/ads_fixture.h"
#include "platform/system/url_opener.h"
#include "screens/screens.h"
#include "screens/settings/settings_screen.h"

namespace ZimbryCards::App::Testing {

class ScreensFixture : public AdsFixture {
protected:
    static constexpr const char* Column = "Zimbry Cards/Interface/Zone sûre/Colonne portrait";

    void SetUp() override {
        AdsFixture::SetUp();
        // A fresh player's folder: the welcome screen was never completed.
        Palettes::Forget();
        SettingsScreen::ResetStatics();
        UrlOpener::SetOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        UrlOpener::Reset();
        SettingsScreen::ResetStatics();
        AdsFixture::TearDown();
    }

    // Boots as the game does: the welcome screen when it was never completed, else the home.
    void BootGame() {
        ConnectServices();
        ConnectScreens();
        ZimbryApp::Connect().createHome = [](Node& column, Node&, GameSession&) {
            Ui::Stretch(Ui::Node("Accueil", column));
        };
        host = std::make_unique<HeadlessHost>(1080, 1920);
        ZimbryApp::Boot(*host);
        Step();
    }
    // The live node at that path under the column.
    Node* InColumn(const std::string& path) {
        return FindLive(host->GetScene().Roots(), std::string(Column) + "/" + path);
    }
    Node* Canvas() { return FindLive(host->GetScene().Roots(), "Zimbry Cards/Interface"); }
    // Settings dialogs alive on the overlay.
    int OpenDialogs() {
        int n = 0;
        for (const std::string& name : OverlayChildren()) n += name == SettingsScreen::NodeName;
        return n;
    }

    std::vector<std::string> opened;
};

}  // namespace ZimbryCards::App::Testing
