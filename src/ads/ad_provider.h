#pragma once
// What the ad service asks of whatever actually shows rewarded ads.
#include <functional>
#include <string>

namespace ZimbryCards::App {

class IAdProvider {
public:
    using Done = std::function<void(bool completed)>;

    virtual ~IAdProvider() = default;

    // Short display name of the provider.
    virtual std::string Name() const = 0;
    // Starts the provider; called once, right after the service stores it.
    virtual void Initialize() = 0;
    // Passes a changed personalised-ads consent on.
    virtual void SetConsent(bool consent) = 0;
    // Shows one rewarded ad, then calls done once: true when it was watched to the end.
    virtual void ShowRewarded(const std::string& placement, Done done) = 0;
    // French text of the last failure, "" when there is none.
    virtual std::string LastError() const = 0;
};

}  // namespace ZimbryCards::App
