/*
 * Drives the mediation SDK from start-up to the outcome of each ad. A successful initialisation
 * creates and loads the ad objects; ShowRewarded then starts WaitThenShow, which stores the
 * callback and shows the ad. Closed, through Finish, or DisplayFailed leads to Complete, which
 * takes the callback out, so a showing is reported once. Event listeners hold weak pointers, while
 * the routines hold the provider itself until they end.
 */
#include "ads/mediation_ad_provider.h"

#include <utility>

#include "ads/ad_placements.h"
#include "ads/ads_config.h"
#include "app/zimbry_app.h"
#include "core/base/format.h"
#include "platform/system/log.h"
#include "platform/system/time.h"

namespace ZimbryCards::App {

using Platform::Log;
using Platform::Time;

MediationAdProvider::MediationAdProvider(bool consent, std::shared_ptr<IMediationSdk> sdk)
    : _sdk(std::move(sdk)), _consent(consent) {}

Ads::ProviderFactory MediationAdProvider::Factory(std::shared_ptr<IMediationSdk> sdk) {
    return [sdk](bool consent) { return std::make_shared<MediationAdProvider>(consent, sdk); };
}

void MediationAdProvider::Initialize() {
    // Consent, metadata and listeners are all in place before the SDK's Initialize, so it starts
    // with them and no outcome is missed.
    _sdk->SetConsent(_consent);
    // Taken even if the SDK then fails: the request is for one start only.
    const bool testSuite = Ads::TakeTestSuiteRequest();
    if (testSuite) _sdk->SetMetadata("is_test_suite", "enable");
    std::weak_ptr<MediationAdProvider> weak = weak_from_this();
    _sdk->ListenInit({[weak, testSuite] {
                          if (auto self = weak.lock()) self->OnInitialized(testSuite);
                      },
                      [weak](const AdSdkError& error) {
                          if (auto self = weak.lock()) self->OnInitFailed(error);
                      }});
    _sdk->Initialize(AdsConfig::Current().AppKey, std::nullopt);
}

void MediationAdProvider::OnInitialized(bool testSuite) {
    _initialized = true;
    Log::Info("[Pubs] Régie de pub initialisée");
    for (const auto& [placement, unit] : AdsConfig::Current().Rewarded) CreateAd(placement, unit);
    if (testSuite) _sdk->LaunchTestSuite();
}

// _initialized stays untouched, so later requests are refused with this text.
void MediationAdProvider::OnInitFailed(const AdSdkError& error) {
    _initError = "régie non initialisée : " + error.Text;
    Log::Warning("[Pubs] La régie de pub ne s'est pas initialisée : " + error.Text);
}

void MediationAdProvider::CreateAd(const std::string& placement, const std::string& unit) {
    Ad ad = _sdk->CreateRewardedAd(unit);
    // The placement then has no entry, and ShowRewarded borrows the "energie" ad.
    if (!ad) return;
    std::weak_ptr<MediationAdProvider> weak = weak_from_this();
    // The ad owns its listeners, so a strong pointer in them would keep it alive forever.
    std::weak_ptr<IRewardedAdObject> weakAd = ad;
    IRewardedAdObject::Events events;
    events.Loaded = [weak, placement] {
        if (auto self = weak.lock()) self->_loadErrors.erase(placement);
    };
    events.RewardGranted = [weak] {
        if (auto self = weak.lock()) self->_rewardEarned = true;
    };
    events.Closed = [weak, weakAd] {
        auto self = weak.lock();
        Ad ad = weakAd.lock();
        // The number is copied now, so that after its wait Finish can tell whether a newer showing
        // has begun.
        if (self && ad) ZimbryApp::Run(Finish(self, ad, self->_showing));
    };
    events.DisplayFailed = [weak, weakAd, placement](const AdSdkError& error) {
        auto self = weak.lock();
        Ad ad = weakAd.lock();
        if (!self || !ad) return;
        Log::Warning("[Pubs] Pub récompensée « " + placement + " » non affichée : " + error.Text);
        if (self->IsPending(self->_showing)) self->_lastError = Core::Format("erreur d'affichage {0}", error.Code);
        // This empties the callback, so the closed event that follows only reloads the ad.
        self->Complete(ad, false, self->_showing);
    };
    events.LoadFailed = [weak, placement](const AdSdkError& error) {
        auto self = weak.lock();
        if (!self) return;
        // Kept until the placement loads: code 7 with message "vide" is stored as "7 vide".
        self->_loadErrors[placement] = Core::Format("{0} {1}", error.Code, error.Message);
        Log::Info("[Pubs] Pub récompensée « " + placement + " » pas chargée : " + error.Text);
    };
    // Listening comes before loading, so that no load event is lost.
    ad->Listen(std::move(events));
    ad->Load();
    _rewarded.Set(placement, std::move(ad));
}

void MediationAdProvider::SetConsent(bool consent) { _sdk->SetConsent(consent); }

void MediationAdProvider::ShowRewarded(const std::string& placement, Done done) {
    _lastError = "";
    if (!_initialized) {
        // Gives the initialisation error if there was one, otherwise says that the SDK is still
        // starting.
        _lastError = _initError.value_or("la régie de pub démarre encore, réessaie dans quelques secondes");
        done(false);
        return;
    }
    const Ad* ad = _rewarded.Find(placement);
    if (!ad) ad = _rewarded.Find(AdPlacements::Energy);
    if (!ad) {
        _lastError = "aucune unité de pub pour « " + placement + " »";
        done(false);
        return;
    }
    ZimbryApp::Run(WaitThenShow(shared_from_this(), *ad, placement, std::move(done)));
}

// Parameters are taken by value because the coroutine outlives its caller's variables.
Platform::Routine MediationAdProvider::WaitThenShow(std::shared_ptr<MediationAdProvider> self, Ad ad,
                                                    std::string placement, Done done) {
    if (!ad->IsReady()) {
        ad->Load();
        // With 8 s at 0.25 s per check, an ad that never loads is given up after about 32 checks.
        const double until = Time::SinceLaunch() + RewardedLoadWait;
        while (!ad->IsReady() && Time::SinceLaunch() < until) co_await Platform::WaitRealtime(ReadyPoll);
    }
    if (ad->IsReady()) {
        // The number, callback and reward flag are set before Show, whose events read them.
        ++self->_showing;
        self->_rewardedDone = std::move(done);
        self->_rewardEarned = false;
        ad->Show();
        co_return;
    }
    // The requested placement, not the borrowed ad's: a borrowed "energie" ad gives the plain text.
    const auto recorded = self->_loadErrors.find(placement);
    self->_lastError = recorded != self->_loadErrors.end() ? "aucune pub disponible : " + recorded->second
                                                           : "aucune pub disponible pour le moment";
    done(false);
}

Platform::Routine MediationAdProvider::Finish(std::shared_ptr<MediationAdProvider> self, Ad ad, uint64_t showing) {
    // A reward that came before the close skips the wait; otherwise it is checked every frame for
    // 0.5 s.
    const double until = Time::SinceLaunch() + RewardGrace;
    while (!self->_rewardEarned && Time::SinceLaunch() < until) co_await Platform::NextFrame();
    const bool rewarded = self->_rewardEarned;
    if (!rewarded && self->IsPending(showing)) self->_lastError = "pub fermée avant la fin";
    self->Complete(ad, rewarded, showing);
}

void MediationAdProvider::Complete(const Ad& ad, bool rewarded, uint64_t showing) {
    Done done;
    // Moved out before it runs, so the callback may request another ad without its new callback
    // being overwritten here.
    if (IsPending(showing)) done = std::exchange(_rewardedDone, nullptr);
    // Always reloaded, whatever the outcome, so that the next request finds it ready.
    ad->Load();
    if (done) done(rewarded);
}

}  // namespace ZimbryCards::App
