#pragma once
// The simulated provider: a two-second on-screen countdown, then the reward. It never fails.
#include <string>

#include "ads/ad_provider.h"
#include "platform/routine/routine.h"

namespace ZimbryCards::App {

class FakeAdProvider final : public IAdProvider {
public:
    static constexpr const char* DisplayName = "simulée";
    static constexpr int Seconds = 2;

    std::string Name() const override { return DisplayName; }
    void Initialize() override {}
    void SetConsent(bool) override {}
    // Without an overlay the reward is granted inside the call.
    void ShowRewarded(const std::string& placement, Done done) override;
    std::string LastError() const override { return ""; }

private:
    static Platform::Routine Countdown(std::string placement, Done done);
};

}  // namespace ZimbryCards::App
