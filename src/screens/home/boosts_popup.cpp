/*
 * Builds the text and choices of the energy popup from the player's state at the moment it opens.
 * Show reads the time left on both boosts first and turns each into a countdown or an offer. The
 * choices lead into HomeAds through WhileAlive, and the ad ones ask the rules again there, so a
 * label that has gone stale cannot grant anything by itself.
 */
#include "screens/home/boosts_popup.h"

#include "core/base/format.h"
#include "platform/scene/node.h"
#include "screens/home/home_ads.h"
#include "screens/home/home_screen.h"
#include "ui/popup.h"

namespace ZimbryCards::App {

using Core::Format;

// Seconds are used up to but not including 60: 45 gives "45 s", while 120 gives 2 minutes and "2
// min".
std::string BoostsPopup::Interval(Core::Duration interval) {
    if (interval.TotalSeconds() < 60) return Format("{0:0} s", interval.TotalSeconds());
    return Format("{0:0} min", interval.TotalMinutes());
}

std::string BoostsPopup::Body(Core::ZimbryGame& game, Core::PlayerState& player) {
    return Format("Réserve : {0} énergie · +1 toutes les {1}", game.EnergyMax(player),
                  Interval(game.RegenInterval(player)));
}

void BoostsPopup::Show(HomeScreen& home) {
    // The hook may be unset, so it is tested before it is called; unset counts as no mini-game
    // running.
    const auto& miniGameActive = HomeScreen::Connect().miniGameActive;
    Platform::Node* overlay = home.Overlay();
    if (Popup::IsOpen() || (miniGameActive && miniGameActive()) || !overlay) return;

    Core::ZimbryGame& game = home.Game();
    Core::PlayerState& player = home.Player();
    const Core::GameConfig& config = game.Config();
    const Core::Duration reserve = game.ReserveBoostRemaining(player);
    const Core::Duration regen = game.RegenBoostRemaining(player);
    // With an hour and a half left the label ends in "1:30:00"; at zero it offers the ad with the
    // configured hours. A running boost keeps its choice, and tapping it reaches OnReserveBoost,
    // which toasts the time left when the rules refuse another ad.
    const std::string reserveLabel = reserve > Core::Duration::Zero()
                                         ? "Réserve ×2 · encore " + HomeScreen::Countdown(reserve)
                                         : Format("Pub · réserve ×2 pendant {0:0} h", config.ReserveBoostDuration.TotalHours());
    const std::string regenLabel = regen > Core::Duration::Zero()
                                       ? "Recharge ×2 · encore " + HomeScreen::Countdown(regen)
                                       : Format("Pub · recharge ×2 pendant {0:0} h", config.RegenBoostDuration.TotalHours());

    Popup::Show(*overlay, Title, Body(game, player), nullptr,
                {Popup::Choice(Format("Pub · +{0} énergie", config.RewardedAdEnergy),
                               HomeAds::WhileAlive(home, HomeAds::OnRewardedAd), true),
                 Popup::Choice(reserveLabel, HomeAds::WhileAlive(home, HomeAds::OnReserveBoost)),
                 Popup::Choice(regenLabel, HomeAds::WhileAlive(home, HomeAds::OnRegenBoost)),
                 Popup::Choice("Chances des paquets", HomeAds::WhileAlive(home, HomeAds::ShowOdds)),
                 Popup::Choice("Fermer", nullptr, false, true)});
}

}  // namespace ZimbryCards::App
