#pragma once
// The ad mediation SDK as the mediation provider uses it. A phone build supplies an adapter over
// the real SDK; tests drive the provider with a scripted one.
//
// What the provider relies on, and an adapter must guarantee:
// - every event is delivered on the main thread (queue them and deliver once per frame);
// - an ad that was shown is always followed by its closed event, also after a display failure;
// - the reward event of a shown ad arrives before its closed event, or at most 0.5 s after it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ZimbryCards::App {

struct AdSdkError {
    int Code = 0;
    std::string Message;
    // The SDK's text form of the whole error.
    std::string Text;
};

// One rewarded ad object, for one ad unit.
class IRewardedAdObject {
public:
    struct Events {
        std::function<void()> Loaded;
        std::function<void()> RewardGranted;
        std::function<void()> Closed;
        std::function<void(const AdSdkError&)> DisplayFailed;
        std::function<void(const AdSdkError&)> LoadFailed;
    };

    virtual ~IRewardedAdObject() = default;
    // Replaces the listeners of every event.
    virtual void Listen(Events events) = 0;
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    // Shows the loaded ad full screen (the SDK is given no placement name).
    virtual void Show() = 0;
};

class IMediationSdk {
public:
    struct InitEvents {
        std::function<void()> Succeeded;  // the SDK's configuration argument is not needed
        std::function<void(const AdSdkError&)> Failed;
    };

    virtual ~IMediationSdk() = default;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    // Replaces the listeners of the initialisation outcome.
    virtual void ListenInit(InitEvents events) = 0;
    virtual void Initialize(const std::string& appKey, const std::optional<std::string>& userId) = 0;
    virtual void LaunchTestSuite() = 0;
    virtual std::shared_ptr<IRewardedAdObject> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace ZimbryCards::App
