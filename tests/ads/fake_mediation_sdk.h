/*
 * Supplies an SDK and rewarded ads that a test steers by hand. All calls, including those on the
 * ads, go into one journal, so their relative order can be checked. The SDK keeps a shared pointer
 * to each ad it hands out, which lets the test fire events on the very object the provider listens
 * to. The automatic flags make initialisation and loading succeed inside the call itself.
 */
#pragma once
// A scripted mediation SDK: it notes every call in order and fires the events the test asks for,
// synchronously, as a real adapter would on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation_sdk.h"
#include "platform/system/time.h"

namespace ZimbryCards::App::Testing {

class FakeRewardedAd final : public IRewardedAdObject {
public:
    // The journal is the SDK's own and is held by reference, so the SDK must outlive any use of
    // the ad.
    FakeRewardedAd(std::string unit, std::vector<std::string>& calls) : unit(std::move(unit)), _calls(calls) {}

    void Listen(Events e) override { events = std::move(e); }
    void Load() override {
        ++loads;
        _calls.push_back("load " + unit);
        // The Loaded event then runs before Load returns, so the listener has to be attached
        // first.
        if (readyOnLoad) FireLoaded();
    }
    bool IsReady() const override { return ready; }
    void Show() override {
        ++shows;
        shownAt = Platform::Time::SinceLaunch();
        // A showing uses up the ad: it needs another load before it is ready again.
        ready = false;
        _calls.push_back("show " + unit);
    }

    void FireLoaded() {
        ready = true;
        if (events.Loaded) events.Loaded();
    }
    void FireReward() {
        if (events.RewardGranted) events.RewardGranted();
    }
    void FireClosed() {
        if (events.Closed) events.Closed();
    }
    void FireDisplayFailed(int code, const std::string& text) {
        // The message field stays empty here, unlike in a load failure, which carries both a
        // message and a text.
        if (events.DisplayFailed) events.DisplayFailed({code, "", text});
    }
    void FireLoadFailed(int code, const std::string& message, const std::string& text) {
        ready = false;
        if (events.LoadFailed) events.LoadFailed({code, message, text});
    }

    const std::string unit;
    Events events;
    bool ready = false;
    // Every load succeeds at once.
    bool readyOnLoad = false;
    int loads = 0;
    int shows = 0;
    double shownAt = -1;

private:
    std::vector<std::string>& _calls;
};

class FakeMediationSdk final : public IMediationSdk {
public:
    void SetConsent(bool consent) override { calls.push_back(std::string("consent ") + (consent ? "1" : "0")); }
    void SetMetadata(const std::string& key, const std::string& value) override {
        calls.push_back("meta " + key + "=" + value);
    }
    void ListenInit(InitEvents events) override {
        calls.push_back("listen");
        init = std::move(events);
    }
    void Initialize(const std::string& appKey, const std::optional<std::string>& userId) override {
        calls.push_back("init " + appKey + " " + userId.value_or("-"));
        // Success is reported before Initialize returns, so ListenInit must have been called
        // earlier or the event is lost.
        if (succeedOnInit) FireInitSuccess();
    }
    void LaunchTestSuite() override { calls.push_back("testsuite"); }
    std::shared_ptr<IRewardedAdObject> CreateRewardedAd(const std::string& adUnitId) override {
        calls.push_back("create " + adUnitId);
        auto ad = std::make_shared<FakeRewardedAd>(adUnitId, calls);
        // Copied at creation: changing the SDK's flag later does not affect this ad.
        ad->readyOnLoad = readyOnLoad;
        ads.push_back(ad);
        return ad;
    }

    void FireInitSuccess() {
        if (init.Succeeded) init.Succeeded();
    }
    void FireInitFailure(const std::string& text) {
        if (init.Failed) init.Failed({-1, text, text});
    }
    // The ad object of a unit (null before it exists).
    FakeRewardedAd* Ad(const std::string& unit) {
        // Returns the first match, so if a unit was created twice the older object is found.
        for (const auto& ad : ads)
            if (ad->unit == unit) return ad.get();
        return nullptr;
    }
    // The ad object shown last.
    FakeRewardedAd* LastShown() {
        // Searches the journal backwards. "show " has five characters, so substr(5) leaves the
        // unit id. The result is null when nothing has been shown.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->rfind("show ", 0) == 0) return Ad(it->substr(5));
        return nullptr;
    }

    std::vector<std::string> calls;
    InitEvents init;
    std::vector<std::shared_ptr<FakeRewardedAd>> ads;
    bool succeedOnInit = false;
    bool readyOnLoad = false;
};

}  // namespace ZimbryCards::App::Testing
