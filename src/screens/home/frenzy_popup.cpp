/*
 * Decides what a tap on the frenzy button leads to, from the refusals down to the offer of an ad.
 * OnFrenzy looks at the running frenzy, then the cooldown, then the overlay, and builds the popup
 * last. Accepting goes through HomeAds::Watch, whose claim starts the frenzy and whose follow-up
 * toasts and may open a pack.
 */
#include "screens/home/frenzy_popup.h"

#include "ads/ad_placements.h"
#include "app/game_session.h"
#include "core/base/format.h"
#include "platform/scene/node.h"
#include "screens/home/home_ads.h"
#include "screens/home/home_screen.h"
#include "screens/home/pack_area.h"
#include "ui/popup.h"

namespace ZimbryCards::App {

using Core::Format;

std::string FrenzyPopup::Body(double seconds) {
    // The cooldown sentence is fixed text, whatever the tuning gives.
    return Format("Regarde une pub : pendant {0:0} secondes, tous les paquets sont gratuits et s'enchaînent.\n",
                  seconds) +
           "Une frénésie par heure.";
}

void FrenzyPopup::OnFrenzy(HomeScreen& home) {
    const auto& miniGameActive = HomeScreen::Connect().miniGameActive;
    if ((miniGameActive && miniGameActive()) || Popup::IsOpen()) return;
    Core::ZimbryGame& game = home.Game();
    Core::PlayerState& player = home.Player();
    // Tested before the cooldown, so during a frenzy the player reads that it runs, whatever the
    // cooldown says.
    if (game.IsFrenzyActive(player)) {
        home.Toast(RunningToast);
        return;
    }
    const Core::Duration cooldown = game.FrenzyCooldownRemaining(player);
    if (cooldown > Core::Duration::Zero()) {
        home.Toast("Prochaine frénésie dans " + HomeScreen::Countdown(cooldown));
        return;
    }
    Platform::Node* overlay = home.Overlay();
    if (!overlay) return;

    // The toast quotes the duration the popup offered.
    const double seconds = game.Config().FrenzyDuration.TotalSeconds();
    // The duration is captured by value, because the ad ends after this function has returned.
    const auto watch = [seconds](HomeScreen& h) {
        HomeAds::Watch(
            h, AdPlacements::Frenzy, [](GameSession& s) { return s.Game().StartFrenzy(s.Player()); },
            [seconds](GameSession&, HomeScreen* asking) {
                // Null when the screen went away during the ad: the frenzy is already started and
                // committed, and only the toast and the opening are dropped.
                if (!asking) return;
                asking->Toast(Format("Frénésie ! Paquets gratuits pendant {0:0} s", seconds));
                const PackArea* pack = asking->Pack();
                if (pack && !pack->IsRevealing() && !pack->IsOpening() && !pack->IsCollecting()) asking->OnOpen();
            });
    };
    Popup::Show(*overlay, Title, Body(seconds), nullptr,
                {Popup::Choice("Regarder la pub", HomeAds::WhileAlive(home, watch), true),
                 Popup::Choice("Plus tard", nullptr, false, true)});
}

}  // namespace ZimbryCards::App
