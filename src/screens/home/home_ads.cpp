/*
 * Turns a watched ad into a reward. The four ad methods first ask the rules whether the ad is
 * allowed, toast when it is not, and otherwise hand Watch a claim and a follow-up. Watch carries a
 * node handle across the ad instead of the screen itself and keeps the order claim, commit,
 * follow-up. Connect plugs the entry points into the hooks HomeScreen shares, and WhileAlive makes
 * the callbacks that popups use.
 */
#include "screens/home/home_ads.h"

#include <exception>
#include <string>

#include "ads/ad_placements.h"
#include "ads/ads.h"
#include "events/game_events.h"
#include "app/game_session.h"
#include "app/zimbry_app.h"
#include "core/base/format.h"
#include "platform/scene/node.h"
#include "platform/scene/node_ref.h"
#include "platform/system/log.h"
#include "screens/home/boosts_popup.h"
#include "screens/home/frenzy_popup.h"
#include "screens/home/home_screen.h"
#include "screens/home/pack_odds.h"
#include "ui/popup.h"

namespace ZimbryCards::App {

using Core::Format;
using Platform::NodeRef;

namespace {

// Keeps a failed save from leaving the ad's callback; otherwise Watch would skip granted and the
// player would not hear of the reward.
void CommitLogged(GameSession& session) {
    try {
        session.Commit();
    } catch (const std::exception& e) {
        // The reward stays with the player in memory; the next commit writes it.
        Platform::Log::Error(std::string("Sauvegarde impossible après une pub : ") + e.what());
    }
}

}  // namespace

// Writes into the one set of connections that home screens share, so it must run before the first
// tap: until then these hooks are empty and their buttons do nothing.
void HomeAds::Connect() {
    HomeScreen::Connections& c = HomeScreen::Connect();
    c.showBoosts = BoostsPopup::Show;
    c.onQuickReveal = OnQuickReveal;
    c.onFrenzy = FrenzyPopup::OnFrenzy;
    c.onRewardedAd = OnRewardedAd;
}

// Null covers both a node that is gone and a node that carries no HomeScreen.
HomeScreen* HomeAds::Alive(const NodeRef& node) {
    Platform::Node* n = node.Get();
    return n ? n->Get<HomeScreen>() : nullptr;
}

std::function<void()> HomeAds::WhileAlive(HomeScreen& home, std::function<void(HomeScreen&)> action) {
    // The screen is looked up when the callback runs, not when it is made, so a popup can keep the
    // callback past the screen's life.
    return [self = home.NodeHandle(), action = std::move(action)] {
        if (HomeScreen* h = Alive(self)) action(*h);
    };
}

void HomeAds::Watch(HomeScreen& home, const char* placement, Claim claim, Granted granted) {
    // Taken out of home now, because home may be gone when the ad ends while the session is still
    // needed for the claim.
    GameSession* session = &home.Session();
    Ads::ShowRewarded(placement, [self = home.NodeHandle(), session, claim = std::move(claim),
                                  granted = std::move(granted)] {
        HomeScreen* h = Alive(self);
        // The session lives as long as the application; without either, there is no one to reward.
        ZimbryApp* app = ZimbryApp::Instance();
        // A live screen vouches for the session. Without one, the pointer is only compared by
        // address with the application's session, and used if they match.
        if (!h && !(app && &app->Session() == session)) return;
        // The rules decide again after the ad, since the state may have changed while it played; a
        // refusal ends here, before the commit.
        if (!claim(*session)) return;
        CommitLogged(*session);
        // The screen is looked up afresh, because the claim and the commit ran other code since h
        // was read.
        if (granted) granted(*session, Alive(self));
    });
}

void HomeAds::OnRewardedAd(HomeScreen& home) {
    // Asked before the ad so that the player does not watch one for nothing; the claim asks again
    // afterwards.
    if (!home.Game().CanWatchRewardedAd(home.Player())) {
        home.Toast(DailyCapToast);
        return;
    }
    Watch(
        home, AdPlacements::Energy, [](GameSession& s) { return s.Game().ClaimRewardedAd(s.Player()); },
        [](GameSession& s, HomeScreen* h) {
            const int amount = s.Game().Config().RewardedAdEnergy;
            // Raised even when the screen is gone, since the energy was granted; only the toast
            // needs a screen.
            GameEvents::RaiseEnergyGained(amount);
            if (h) h->Toast(Format("+{0} énergie", amount));
        });
}

void HomeAds::OnQuickReveal(HomeScreen& home) {
    Core::ZimbryGame& game = home.Game();
    if (!game.CanWatchQuickRevealAd(home.Player())) {
        home.Toast(Format("Express déjà actif : encore {0:mm\\:ss}", game.QuickRevealRemaining(home.Player())));
        return;
    }
    Watch(
        home, AdPlacements::QuickReveal, [](GameSession& s) { return s.Game().ClaimQuickRevealAd(s.Player()); },
        [](GameSession& s, HomeScreen* h) {
            if (h)
                h->Toast(Format("Express : glisse sur les cartes pour tout révéler pendant {0:0} min",
                                s.Game().Config().QuickRevealDuration.TotalMinutes()));
        });
}

void HomeAds::OnReserveBoost(HomeScreen& home) {
    // This reference serves the check before the ad. The lambdas take the game from the session
    // they are given, because home may no longer exist by then.
    Core::ZimbryGame& game = home.Game();
    if (!game.CanWatchReserveBoostAd(home.Player())) {
        // A refusal is shown as a boost still running: with 90 minutes left the toast ends in
        // "1:30:00".
        home.Toast("Réserve ×2 déjà active : encore " + HomeScreen::Countdown(game.ReserveBoostRemaining(home.Player())));
        return;
    }
    Watch(
        home, AdPlacements::ReserveBoost, [](GameSession& s) { return s.Game().ClaimReserveBoostAd(s.Player()); },
        [](GameSession& s, HomeScreen* h) {
            // The ceiling read after the claim is the doubled one.
            if (h)
                h->Toast(Format("Réserve ×2 pendant {0:0} h : jusqu'à {1} énergie",
                                s.Game().Config().ReserveBoostDuration.TotalHours(), s.Game().EnergyMax(s.Player())));
        });
}

void HomeAds::OnRegenBoost(HomeScreen& home) {
    Core::ZimbryGame& game = home.Game();
    if (!game.CanWatchRegenBoostAd(home.Player())) {
        home.Toast("Recharge ×2 déjà active : encore " + HomeScreen::Countdown(game.RegenBoostRemaining(home.Player())));
        return;
    }
    Watch(
        home, AdPlacements::RegenBoost, [](GameSession& s) { return s.Game().ClaimRegenBoostAd(s.Player()); },
        [](GameSession& s, HomeScreen* h) {
            if (h) h->Toast(Format("Recharge ×2 pendant {0:0} h", s.Game().Config().RegenBoostDuration.TotalHours()));
        });
}

void HomeAds::ShowOdds(HomeScreen& home) {
    Platform::Node* overlay = home.Overlay();
    if (!overlay) return;
    // The text comes from the running game's configuration, so it follows the tuning without a
    // change here.
    Popup::Show(*overlay, "Chances des paquets", PackOdds::Describe(home.Game().Config()), nullptr,
                {Popup::Choice("OK", nullptr, true, true)});
}

}  // namespace ZimbryCards::App
