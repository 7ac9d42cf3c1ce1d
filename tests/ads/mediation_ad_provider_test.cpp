/*
 * Tests the mediation provider directly, without the ad service in front of it. Each test builds a
 * provider over a scripted SDK, plays the SDK's answers by hand, and steps the app's frames so
 * that polling and grace periods elapse. The results are the outcomes passed to the callback, the
 * last error text, the SDK's call journal and the log. Ads exist only after initialisation
 * succeeds, so tests fire that event before touching an ad.
 */
#include "ads/mediation_ad_provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_placements.h"
#include "ads/ads_fixture.h"
#include "ads/fake_mediation_sdk.h"
#include "platform/system/log.h"

namespace ZimbryCards::App::Testing {
namespace {

constexpr const char* EnergyUnit = "q4mnrt2vkx9wyb3c";
constexpr const char* SwipeUnit = "h8taxe5ucf1jnm0p";

class MediationTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The booted app supplies the scene and the clock that Step and Wait advance. The provider
        // under test is made separately, by Start.
        Boot();
    }
    // A provider built with that consent and started.
    void Start(bool consent = true) {
        provider = std::make_shared<MediationAdProvider>(consent, sdk);
        provider->Initialize();
    }
    // Started, initialised, every ad loaded.
    void StartReady() {
        Start();
        sdk->FireInitSuccess();
        for (const auto& ad : sdk->ads) ad->FireLoaded();
    }
    void Request(const std::string& placement = AdPlacements::Energy) {
        provider->ShowRewarded(placement, [this](bool completed) { outcomes.push_back(completed); });
    }
    // Dereferences the lookup, so it is valid only once initialisation has succeeded and the unit
    // has been created.
    FakeRewardedAd& Energy() { return *sdk->Ad(EnergyUnit); }

    std::shared_ptr<FakeMediationSdk> sdk = std::make_shared<FakeMediationSdk>();
    std::shared_ptr<MediationAdProvider> provider;
    std::vector<bool> outcomes;
};

TEST_F(MediationTest, InitialisationCallsTheSdkInOrder) {
    struct Case {
        bool testSuite;
        bool succeeds;
        Journal calls;
    };
    // Consent comes before initialisation, and the listener is attached before it too, so that an
    // immediate answer is not missed. The "-" stands for an absent user id.
    const Journal start = {"consent 1", "listen", "init 7e3d0a41b -"};
    const Journal withSuite = {"consent 1", "meta is_test_suite=enable", "listen", "init 7e3d0a41b -"};
    const Journal ads = {"create q4mnrt2vkx9wyb3c", "load q4mnrt2vkx9wyb3c", "create h8taxe5ucf1jnm0p",
                         "load h8taxe5ucf1jnm0p"};
    // Takes the first journal by value, so the shared lists stay unchanged between rows.
    auto join = [](Journal a, const Journal& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {false, true, join(start, ads)},
        {true, true, join(join(withSuite, ads), {"testsuite"})},
        {false, false, start},
        {true, false, withSuite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.testSuite) + std::to_string(c.succeeds));
        // A new SDK per row, so its journal holds the calls of that row alone.
        sdk = std::make_shared<FakeMediationSdk>();
        if (c.testSuite) Ads::RequestTestSuite();
        LogCapture capture;
        Start();
        EXPECT_TRUE(sdk->ads.empty());
        if (c.succeeds) sdk->FireInitSuccess();
        else sdk->FireInitFailure("réseau absent");
        EXPECT_EQ(sdk->calls, c.calls);
        // The request is taken at the start, whatever the outcome.
        EXPECT_FALSE(Ads::TakeTestSuiteRequest());
        if (c.succeeds) {
            EXPECT_TRUE(capture.Contains(LogLevel::Info, "[Pubs] "));
        } else {
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[Pubs] "));
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, "réseau absent"));
        }
        // Neither the app key nor a unit id may appear in any log message, on success or on
        // failure.
        for (const LogEntry& e : capture.Entries())
            for (const char* secret : {"7e3d0a41b", EnergyUnit, SwipeUnit})
                EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
    }
}

TEST_F(MediationTest, ConsentGoesToTheSdkFlagOnly) {
    Start(false);
    EXPECT_EQ(sdk->calls.front(), "consent 0");
    sdk->FireInitSuccess();
    provider->SetConsent(true);
    EXPECT_EQ(sdk->calls.back(), "consent 1");
    // The provider keeps reporting the answer it was built with; the change goes to the SDK alone.
    EXPECT_FALSE(provider->Consent());
}

TEST_F(MediationTest, BeforeTheSdkAnswersARequestFailsAtOnce) {
    Start();
    // Both counts are taken before the request to show that a refused one calls nothing on the SDK
    // and starts no waiting routine.
    const size_t calls = sdk->calls.size();
    const size_t routines = host->GetScene().Routines().Count();
    Request();
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(provider->LastError(), "la régie de pub démarre encore, réessaie dans quelques secondes");
    EXPECT_EQ(sdk->calls.size(), calls);
    EXPECT_EQ(host->GetScene().Routines().Count(), routines);

    sdk->FireInitFailure("clé refusée");
    Request();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
    // After a failed initialisation the error carries the SDK's reason instead of advising a
    // retry.
    EXPECT_EQ(provider->LastError(), "régie non initialisée : clé refusée");
}

TEST_F(MediationTest, PlacementsWithoutAUnitBorrowTheEnergyAd) {
    struct Case {
        const char* placement;
        bool onlySwipe;
        const char* shown;  // unit shown, or null for the failure below
    };
    const Case cases[] = {
        {"energie", false, EnergyUnit},   {"glisser", false, SwipeUnit}, {"frenesie", false, EnergyUnit},
        {"reserve", false, EnergyUnit},   {"recharge", false, EnergyUnit}, {"frenesie", true, nullptr},
        {"glisser", true, SwipeUnit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + (c.onlySwipe ? " sans énergie" : ""));
        AdsConfig config = ConfiguredAds();
        // Without the energy unit, "frenesie" has nothing to borrow and fails, while "glisser"
        // still shows its own. The configuration is changed before the provider is built.
        if (c.onlySwipe) config.Rewarded.Erase("energie");
        AdsConfig::Use(config);
        sdk = std::make_shared<FakeMediationSdk>();
        outcomes.clear();
        StartReady();
        Request(c.placement);
        if (c.shown) {
            EXPECT_EQ(sdk->calls.back(), std::string("show ") + c.shown);
            EXPECT_TRUE(outcomes.empty());
        } else {
            EXPECT_EQ(outcomes, std::vector<bool>{false});
            EXPECT_EQ(provider->LastError(), "aucune unité de pub pour « frenesie »");
        }
    }
}

TEST_F(MediationTest, AReadyAdShowsAtOnceAndALateOneAtTheNextPoll) {
    StartReady();
    Request();
    EXPECT_EQ(Energy().shows, 1);
    EXPECT_EQ(Energy().loads, 1);  // only the load at creation
    Energy().FireReward();
    Energy().FireClosed();
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    // The close triggers the second load. This SDK does not make ads ready on load, so the next
    // request finds the ad unready and loads a third time.
    EXPECT_EQ(Energy().loads, 2);

    // Not ready: loaded at the request, polled every quarter second, shown once ready.
    const double start = Now();
    Request();
    EXPECT_EQ(Energy().loads, 3);
    // Stops between two polls, at 1.0 s and 1.25 s. The ad turns ready just after 1.1 s, so it is
    // shown at 1.25 s and not at once.
    while (Now() - start < 1.1) {
        EXPECT_EQ(Energy().shows, 1);
        Step();
    }
    Energy().ready = true;
    while (Energy().shows == 1 && Now() - start < 2) Step();
    EXPECT_DOUBLE_EQ(Energy().shownAt - start, 1.25);
    EXPECT_EQ(Energy().loads, 3);
}

TEST_F(MediationTest, AnAdNotReadyWithinEightSecondsFails) {
    struct Case {
        const char* placement;
        bool loadFailed;
        bool loadedSince;
        const char* error;
    };
    const Case cases[] = {
        {"energie", false, false, "aucune pub disponible pour le moment"},
        {"energie", true, false, "aucune pub disponible : 3 pas de réseau"},
        {"frenesie", true, false, "aucune pub disponible pour le moment"},  // the error is the borrowed ad's
        {"energie", true, true, "aucune pub disponible pour le moment"},    // a load clears it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + std::to_string(c.loadFailed) + std::to_string(c.loadedSince));
        sdk = std::make_shared<FakeMediationSdk>();
        outcomes.clear();
        Start();
        sdk->FireInitSuccess();
        // The reported error joins the code and the message, "3 pas de réseau". The longer text is
        // not used there.
        if (c.loadFailed) Energy().FireLoadFailed(3, "pas de réseau", "Erreur 3 : pas de réseau");
        if (c.loadedSince) {
            Energy().FireLoaded();
            // Loaded clears the remembered failure, then the ad is made unready again so that the
            // request still times out, now with the plain error.
            Energy().ready = false;
        }
        const double start = Now();
        Request(c.placement);
        while (Now() - start < 7.9) Step();
        EXPECT_TRUE(outcomes.empty());
        // From 7.9 s, one poll interval reaches about 8.15 s, just past the eight-second limit.
        Wait(0.25);
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        EXPECT_EQ(provider->LastError(), c.error);
        EXPECT_EQ(Energy().shows, 0);
    }
}

TEST_F(MediationTest, TheRewardMayComeUpToHalfASecondAfterTheClose) {
    enum class Reward { BeforeClose, Late, Never };
    for (const Reward reward : {Reward::BeforeClose, Reward::Late, Reward::Never}) {
        SCOPED_TRACE(static_cast<int>(reward));
        sdk = std::make_shared<FakeMediationSdk>();
        outcomes.clear();
        StartReady();
        Request();
        if (reward == Reward::BeforeClose) Energy().FireReward();
        // The grace is measured from the close, not from the showing.
        const double closed = Now();
        Energy().FireClosed();
        if (reward != Reward::BeforeClose) {
            // Checked every frame until the grace is over.
            while (outcomes.empty() && Now() - closed < 0.48) {
                // Fired from 0.3 s after the close, inside the half second. The outcome must
                // follow within about two frames, not at the end of the grace.
                if (reward == Reward::Late && Now() - closed >= 0.3) Energy().FireReward();
                Step();
            }
            if (reward == Reward::Late) {
                EXPECT_LT(Now() - closed, 0.3 + 2 * Frame);
            } else {
                EXPECT_TRUE(outcomes.empty());
                // The loop stopped just short of half a second; these frames carry the clock past
                // it, and the missing reward becomes a failure.
                Step(2);
            }
        }
        EXPECT_EQ(outcomes, std::vector<bool>{reward != Reward::Never});
        EXPECT_EQ(provider->LastError(), reward == Reward::Never ? "pub fermée avant la fin" : "");
        EXPECT_EQ(Energy().loads, 2);  // at creation, then after the showing
    }
}

TEST_F(MediationTest, ADisplayFailureThenACloseCallsBackOnce) {
    StartReady();
    LogCapture capture;
    Request();
    Energy().FireDisplayFailed(7, "Erreur 7 : vidéo illisible");
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(provider->LastError(), "erreur d'affichage 7");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "[Pubs] Pub récompensée « energie » non affichée : Erreur 7 : vidéo illisible"));
    // The failed ad is reloaded straight away, so the next request has a chance of finding one
    // ready.
    EXPECT_EQ(Energy().loads, 2);
    Energy().FireClosed();
    // Longer than the half-second grace, so an outcome from the late close would have shown up.
    // The close does add a load, the third, but leaves the error as it was.
    Wait(1);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(provider->LastError(), "erreur d'affichage 7");
    EXPECT_EQ(Energy().loads, 3);
}

TEST_F(MediationTest, ALateCloseOfAnEarlierShowingDoesNotEndTheNextOne) {
    StartReady();
    Request();
    Energy().FireDisplayFailed(7, "Erreur 7");
    Energy().FireClosed();  // the first showing's close: its grace runs on
    // Set by hand because the showing cleared it and the reloads do not complete on their own
    // here.
    Energy().ready = true;
    Request();  // the next showing starts within that grace
    EXPECT_EQ(Energy().shows, 2);
    // The first close's grace ends during this wait. If it were taken for the second showing, a
    // second false would be added; the empty error shows that the new showing is still untouched.
    Wait(1);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(provider->LastError(), "");

    Energy().FireReward();
    Energy().FireClosed();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(MediationTest, LoadFailuresAreLoggedWithTheirText) {
    Start();
    sdk->FireInitSuccess();
    LogCapture capture;
    // No request is waiting, so the failure goes to the log at Info level, under the placement
    // name and not the unit id.
    sdk->Ad(SwipeUnit)->FireLoadFailed(2, "aucun remplissage", "Erreur 2 : aucun remplissage");
    EXPECT_TRUE(
        capture.Contains(LogLevel::Info, "[Pubs] Pub récompensée « glisser » pas chargée : Erreur 2 : aucun remplissage"));
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
