#pragma once
// Rewarded ads through the ad mediation SDK: initialises it with the settings' application key,
// keeps one ad object per configured unit loaded, and turns the SDK's events into the one
// done(completed) the ad service expects: true only when the SDK reported the reward of the shown
// ad before it closed or within a short grace after; false with a French LastError otherwise.
// Waits are routines on the application, in real time.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/ad_provider.h"
#include "ads/ads.h"
#include "ads/mediation_sdk.h"
#include "core/base/ordered_map.h"
#include "platform/routine/routine.h"

namespace ZimbryCards::App {

class MediationAdProvider final : public IAdProvider, public std::enable_shared_from_this<MediationAdProvider> {
public:
    // Seconds to wait after an ad closed for a late reward event.
    static constexpr double RewardGrace = 0.5;
    // Longest wait, in seconds, for an ad that is not ready to become ready.
    static constexpr double RewardedLoadWait = 8.0;
    // Seconds between two readiness checks while waiting.
    static constexpr double ReadyPoll = 0.25;
    static constexpr const char* DisplayName = "régie";

    // Use it through a shared pointer: the SDK's events reach it only while it lives.
    MediationAdProvider(bool consent, std::shared_ptr<IMediationSdk> sdk);
    // Builds a provider over that SDK for each start of the ad service.
    static Ads::ProviderFactory Factory(std::shared_ptr<IMediationSdk> sdk);

    std::string Name() const override { return DisplayName; }
    void Initialize() override;
    // Only the SDK's flag changes; the answer given at construction stays.
    void SetConsent(bool consent) override;
    void ShowRewarded(const std::string& placement, Done done) override;
    std::string LastError() const override { return _lastError; }

    // The consent answer it was built with.
    bool Consent() const { return _consent; }

private:
    using Ad = std::shared_ptr<IRewardedAdObject>;

    void OnInitialized(bool testSuite);
    void OnInitFailed(const AdSdkError& error);
    void CreateAd(const std::string& placement, const std::string& unit);
    static Platform::Routine WaitThenShow(std::shared_ptr<MediationAdProvider> self, Ad ad, std::string placement,
                                          Done done);
    static Platform::Routine Finish(std::shared_ptr<MediationAdProvider> self, Ad ad, uint64_t showing);
    // Reloads the ad, then reports the outcome to the showing's callback if it is still waiting.
    void Complete(const Ad& ad, bool rewarded, uint64_t showing);
    bool IsPending(uint64_t showing) const { return showing == _showing && _rewardedDone; }

    std::shared_ptr<IMediationSdk> _sdk;
    bool _consent;
    Core::OrderedMap<std::string, Ad> _rewarded;
    std::map<std::string, std::string> _loadErrors;
    Done _rewardedDone;
    // Number of the latest showing: a close from an earlier one must not complete a later one.
    uint64_t _showing = 0;
    bool _rewardEarned = false;
    bool _initialized = false;
    std::optional<std::string> _initError;
    std::string _lastError;
};

}  // namespace ZimbryCards::App
