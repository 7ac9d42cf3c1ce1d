#include "ads/ads.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ads/ad_placements.h"
#include "ads/mediation_ad_provider.h"
#include "ads/ads_fixture.h"
#include "ads/fake_mediation_sdk.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"

namespace ZimbryCards::App::Testing {
namespace {

// Compared for exact equality with the popup body, accents and spaces included, so a wording
// change in the app has to be made here too.
const std::string ConsentBody =
    "Zimbry Cards est gratuit grâce à la pub. Tu acceptes que nos partenaires utilisent tes données pour te "
    "montrer des pubs adaptées ? Sinon, tu verras des pubs non personnalisées, aussi souvent.";
// The whole popup body when the provider gives no error text; otherwise it is the part before the
// blank line and the error in parentheses.
const std::string FailureBody = "La pub n'a pas pu aller au bout. Réessaie dans un instant.";

// A provider that does what the test says, when it says it.
class StandInProvider final : public IAdProvider {
public:
    // The journal is held by reference and belongs to the rig, so successive providers write into
    // one sequence and the rig has to outlive them while they are in use.
    StandInProvider(bool consent, Journal& log) : consent(consent), _log(log) {}
    std::string Name() const override { return "témoin"; }
    void Initialize() override { _log.push_back("initialize"); }
    void SetConsent(bool c) override { _log.push_back(std::string("consent ") + (c ? "1" : "0")); }
    // Keeps the callback and returns without ending the ad, which stays in progress until the test
    // calls done. A later show on the same provider replaces the callback.
    void ShowRewarded(const std::string& placement, Done d) override {
        _log.push_back("show " + placement);
        done = std::move(d);
    }
    std::string LastError() const override { return error; }

    // Fixed at construction. SetConsent writes to the journal without changing it, so Built()
    // reports the answer the factory was given, not a later one.
    const bool consent;
    Done done;
    std::string error;

private:
    Journal& _log;
};

// What the facade's tests need of the provider behind it.
class Rig {
public:
    virtual ~Rig() = default;
    virtual Ads::ProviderFactory Factory() = 0;
    virtual std::string Name() const = 0;
    // The consent answers the providers were built with, in order.
    virtual std::vector<bool> Built() const = 0;
    // Ads that reached the provider.
    virtual int Shows() const = 0;
    // The ad on screen was watched to the end.
    virtual void Succeed() = 0;
    // The ad on screen failed; returns the provider's error text (asked for, when it can choose).
    virtual std::string Fail(const std::string& wanted) = 0;
};

class StandInRig final : public Rig {
public:
    Ads::ProviderFactory Factory() override {
        // The lambda captures the rig's address, so the rig must stay alive for as long as the
        // service may call the factory.
        return [this](bool consent) {
            providers.push_back(std::make_shared<StandInProvider>(consent, log));
            return providers.back();
        };
    }
    std::string Name() const override { return "témoin"; }
    std::vector<bool> Built() const override {
        std::vector<bool> answers;
        for (const auto& p : providers) answers.push_back(p->consent);
        return answers;
    }
    int Shows() const override {
        int n = 0;
        // rfind with start position 0 can match only at the beginning, which makes it a prefix
        // test. Each true adds 1: "show energie" counts, "initialize" and "consent 1" do not.
        for (const std::string& line : log) n += line.rfind("show ", 0) == 0;
        return n;
    }
    void Succeed() override { Last().done(true); }
    std::string Fail(const std::string& wanted) override {
        // The error is set before the callback runs, because the failure popup is built from it
        // during that callback.
        Last().error = wanted;
        Last().done(false);
        return wanted;
    }
    // Needs at least one built provider: calling back() on an empty vector is undefined.
    StandInProvider& Last() { return *providers.back(); }

    Journal log;
    std::vector<std::shared_ptr<StandInProvider>> providers;
};

// The mediation provider over the scripted SDK, which initialises at once and loads every ad at once.
class MediationRig final : public Rig {
public:
    MediationRig() {
        // Both flags are set before a provider exists. The SDK copies readyOnLoad into each ad
        // when it creates it, so a later change would not reach existing ads.
        sdk->succeedOnInit = true;
        sdk->readyOnLoad = true;
    }
    Ads::ProviderFactory Factory() override {
        // Every provider from this rig shares the same SDK, so its calls and ads accumulate across
        // them.
        return [this](bool consent) {
            providers.push_back(std::make_shared<MediationAdProvider>(consent, sdk));
            return providers.back();
        };
    }
    std::string Name() const override { return MediationAdProvider::DisplayName; }
    std::vector<bool> Built() const override {
        std::vector<bool> answers;
        for (const auto& p : providers) answers.push_back(p->Consent());
        return answers;
    }
    int Shows() const override {
        int n = 0;
        // Sums over all ad objects because the unit shown depends on the placement, and one test
        // requests two different placements.
        for (const auto& ad : sdk->ads) n += ad->shows;
        return n;
    }
    void Succeed() override {
        FakeRewardedAd* ad = sdk->LastShown();
        // The reward comes before the close so that the outcome is known at once. In the other
        // order the provider would wait out its grace period for a reward.
        ad->FireReward();
        ad->FireClosed();
    }
    std::string Fail(const std::string&) override {
        FakeRewardedAd* ad = sdk->LastShown();
        // The requested text is ignored because the provider composes its own from the code: 7
        // gives "erreur d'affichage 7". The close that follows must not produce a second outcome.
        ad->FireDisplayFailed(7, "code 7");
        ad->FireClosed();
        return "erreur d'affichage 7";
    }

    std::shared_ptr<FakeMediationSdk> sdk = std::make_shared<FakeMediationSdk>();
    std::vector<std::shared_ptr<MediationAdProvider>> providers;
};

struct RigKind {
    const char* name;
    // A maker rather than a rig, so that each test and each restart gets one without earlier
    // providers or calls.
    std::function<std::unique_ptr<Rig>()> make;
};
// Found by GoogleTest through argument-dependent lookup; it makes failure output show the name
// instead of the raw bytes of the struct.
void PrintTo(const RigKind& kind, std::ostream* os) { *os << kind.name; }

class AdsFacadeTest : public AdsFixture, public ::testing::WithParamInterface<RigKind> {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        rig = GetParam().make();
    }
    // Boots with the mediation SDK registered, the consent stored when given.
    void Start(std::optional<int> storedConsent = 1) {
        if (storedConsent) Preferences::Store().SetInt(Ads::ConsentKey, *storedConsent);
        Ads::SetMediation(rig->Factory());
        Boot();
    }
    // Boots again from nothing.
    void Restart(std::optional<int> storedConsent) {
        // The old app goes before the global state is reset. The welcome mark and ad configuration
        // are then set again, and the new rig is made before Start registers a factory pointing at
        // it. The callback journal is not cleared here.
        host.reset();
        ResetAll();
        Palettes::MarkWelcomed();
        AdsConfig::Use(ConfiguredAds());
        rig = GetParam().make();
        Start(storedConsent);
    }
    // The reference cast throws std::bad_cast if the store is not the in-memory one, so a wrong
    // setup fails loudly instead of returning a meaningless count.
    int Flushes() { return dynamic_cast<MemoryPreferenceStore&>(Preferences::Store()).FlushCount(); }
    void Request(const std::string& placement = AdPlacements::Energy) {
        Ads::ShowRewarded(placement, [this] { OnRewarded(); }, [this] { log.push_back("failed"); });
    }
    // Notes the reward with what was still in progress when it ran.
    void OnRewarded() {
        std::string line = "rewarded";
        if (InOverlay("Chargement de la pub")) line += " under cover";
        if (AudioSystem::IsPaused()) line += " silent";
        if (Ads::IsShowing()) line += " busy";
        log.push_back(line);
    }

    std::unique_ptr<Rig> rig;
    Journal log;
};

TEST_P(AdsFacadeTest, ConsentIsAskedOnceAndStored) {
    struct Case {
        std::optional<int> stored;
        Answer answer;
        bool consent;
    };
    // With a stored value the boot asks nothing and the answer column is unused. Without one, the
    // answer says which control closes the popup, and every way out except accepting counts as a
    // refusal.
    const Case cases[] = {
        {1, Answer::First, true},
        {0, Answer::First, false},
        {5, Answer::First, false},  // anything but 1 is a refusal
        {std::nullopt, Answer::First, true},
        {std::nullopt, Answer::Cancel, false},
        {std::nullopt, Answer::Cross, false},
        {std::nullopt, Answer::Background, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent " + std::to_string(static_cast<int>(c.answer)));
        Restart(c.stored);
        if (c.stored) {
            EXPECT_FALSE(Popup::IsOpen());
            EXPECT_EQ(rig->Built(), std::vector<bool>{c.consent});
            // The stored number is left as it was: 5 is treated as a refusal but is not rewritten
            // to 0.
            EXPECT_EQ(Preferences::Store().GetInt(Ads::ConsentKey, -1), *c.stored);
            EXPECT_EQ(Ads::ProviderName(), rig->Name());
            continue;
        }
        ASSERT_TRUE(Popup::IsOpen());
        EXPECT_EQ(PopupTitle(), "Pubs et vie privée");
        EXPECT_EQ(PopupBody(), ConsentBody);
        EXPECT_NE(InOverlay("Fenêtre/Panneau/Fermer"), nullptr);

        // No provider until the answer: a request does nothing at all.
        EXPECT_EQ(Ads::ProviderName(), "aucune");
        // The journal survives Restart, so it is emptied here. The final check then covers this
        // early request on its own.
        log.clear();
        Request();
        EXPECT_FALSE(Ads::IsShowing());
        EXPECT_FALSE(AudioSystem::IsPaused());
        EXPECT_EQ(InOverlay("Chargement de la pub"), nullptr);
        // The factory has not been called yet, so nothing has been built with a guessed answer.
        EXPECT_TRUE(rig->Built().empty());

        // Counted just before the answer so that the later comparison shows the choice was
        // flushed, not merely set in memory.
        const int flushes = Flushes();
        switch (c.answer) {
            case Answer::First: TapChoice("Accepter"); break;
            case Answer::Cancel: TapChoice("Refuser"); break;
            case Answer::Cross: TapChoice("Fermer"); break;
            case Answer::Background: TapBackground(); break;
        }
        EXPECT_FALSE(Popup::IsOpen());
        EXPECT_EQ(Preferences::Store().GetInt(Ads::ConsentKey, -1), c.consent ? 1 : 0);
        EXPECT_GT(Flushes(), flushes);
        EXPECT_EQ(rig->Built(), std::vector<bool>{c.consent});
        EXPECT_EQ(Ads::Consent(), c.consent);
        EXPECT_EQ(Ads::ProviderName(), rig->Name());
        // The request made before the answer was dropped, not queued: the arrival of a provider
        // does not replay it.
        EXPECT_TRUE(log.empty());
    }
}

TEST_P(AdsFacadeTest, TheRewardRunsOnceAfterTheCoverAndTheAudioPause) {
    Start();
    Request();
    EXPECT_TRUE(Ads::IsShowing());
    EXPECT_TRUE(AudioSystem::IsPaused());
    Node* cover = InOverlay("Chargement de la pub");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(TextOf(cover->Find("Texte")), "Chargement de la pub…");
    EXPECT_EQ(rig->Shows(), 1);

    // A second request while the first runs is dropped; it never calls back.
    Ads::ShowRewarded(AdPlacements::QuickReveal, [this] { log.push_back("second rewarded"); },
                      [this] { log.push_back("second failed"); });
    EXPECT_EQ(rig->Shows(), 1);

    rig->Succeed();
    // An exact match: no suffix from OnRewarded, and neither callback of the dropped request.
    EXPECT_EQ(log, Journal{"rewarded"});
    Step();
    EXPECT_EQ(InOverlay("Chargement de la pub"), nullptr);
    EXPECT_FALSE(Popup::IsOpen());

    // The service is free again.
    Request(AdPlacements::QuickReveal);
    EXPECT_EQ(rig->Shows(), 2);
    rig->Succeed();
    EXPECT_EQ(log, (Journal{"rewarded", "rewarded"}));
}

TEST_P(AdsFacadeTest, AFailedAdShowsWhyAndCallsOnFailedWhenThePopupCloses) {
    Start();
    for (const std::string& wanted : {std::string("aucune pub disponible pour le moment"), std::string()}) {
        for (const Answer close : {Answer::First, Answer::Cross, Answer::Background}) {
            SCOPED_TRACE(wanted + " " + std::to_string(static_cast<int>(close)));
            log.clear();
            Request();
            const std::string error = rig->Fail(wanted);
            EXPECT_FALSE(Ads::IsShowing());
            EXPECT_FALSE(AudioSystem::IsPaused());
            EXPECT_EQ(InOverlay("Chargement de la pub"), nullptr);
            ASSERT_TRUE(Popup::IsOpen());
            EXPECT_EQ(PopupTitle(), "Pas de récompense");
            // For the text "erreur d'affichage 7" the body is the failure sentence, a blank line,
            // then "(erreur d'affichage 7)". An empty error adds neither the blank line nor the
            // parentheses.
            EXPECT_EQ(PopupBody(), error.empty() ? FailureBody : FailureBody + "\n\n(" + error + ")");
            // The ad has already ended and the audio is back, yet the caller hears of the failure
            // only once the player closes the popup.
            EXPECT_TRUE(log.empty());
            switch (close) {
                case Answer::First: TapChoice("OK"); break;
                case Answer::Cross: TapChoice("Fermer"); break;
                default: TapBackground(); break;
            }
            EXPECT_FALSE(Popup::IsOpen());
            EXPECT_EQ(log, Journal{"failed"});
        }
    }
}

TEST_P(AdsFacadeTest, WithoutAnOverlayTheOutcomeComesAtOnce) {
    Start();
    // With no overlay there is nowhere to put a cover or a popup, but the audio pause and the
    // callbacks must still work.
    Ads::SetOverlay(nullptr);
    Request();
    EXPECT_TRUE(AudioSystem::IsPaused());
    EXPECT_EQ(InOverlay("Chargement de la pub"), nullptr);
    rig->Succeed();
    EXPECT_EQ(log, Journal{"rewarded"});

    log.clear();
    Request();
    rig->Fail("aucune pub disponible pour le moment");
    // No popup can delay the failure here, so the callback has run by the time Fail returns.
    EXPECT_EQ(log, Journal{"failed"});
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_FALSE(AudioSystem::IsPaused());
}

TEST_P(AdsFacadeTest, ARebuildDuringAnAdLeavesNoCoverAndNoBusyService) {
    Start();
    Request();
    ASSERT_NE(InOverlay("Chargement de la pub"), nullptr);
    // Replaces the canvas, and the cover with it, while the provider still holds the callback of
    // the running ad.
    ZimbryApp::Rebuild();
    EXPECT_EQ(Ads::Overlay(), OverlayNode());
    // The showing belongs to the service, not to the canvas, so it is still in progress after the
    // rebuild.
    EXPECT_TRUE(Ads::IsShowing());
    rig->Succeed();
    EXPECT_EQ(log, Journal{"rewarded"});
    Step();
    EXPECT_TRUE(OverlayChildren().empty());

    Request();
    // Exactly one child: neither the cover lost in the rebuild nor a duplicate of it remains
    // beside the new one.
    EXPECT_EQ(OverlayChildren(), Journal{"Chargement de la pub"});
    rig->Fail("aucune pub disponible pour le moment");
    EXPECT_EQ(PopupTitle(), "Pas de récompense");
}

// Each facade test runs once per kind. GoogleTest accepts only ASCII letters, digits and
// underscores in these names, hence the missing accents.
INSTANTIATE_TEST_SUITE_P(Providers, AdsFacadeTest,
                         ::testing::Values(RigKind{"Temoin", [] { return std::make_unique<StandInRig>(); }},
                                           RigKind{"Regie", [] { return std::make_unique<MediationRig>(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

class AdsServiceTest : public AdsFixture {
protected:
    // Boots with a stand-in behind the mediation slot.
    void StartStandIn(std::optional<int> storedConsent = 1) {
        if (storedConsent) Preferences::Store().SetInt(Ads::ConsentKey, *storedConsent);
        Ads::SetMediation(standIn.Factory());
        Boot();
    }
    void Request(const std::string& placement = AdPlacements::Energy) {
        Ads::ShowRewarded(placement, [this] { log.push_back("rewarded"); }, [this] { log.push_back("failed"); });
    }

    StandInRig standIn;
    // Holds the caller's callbacks. It is separate from standIn.log, which holds the calls made on
    // the provider.
    Journal log;
};

TEST_F(AdsServiceTest, AProviderThatReportsTwiceEndsTheAdOnce) {
    StartStandIn();
    Request();
    // Copied so that the test can call it again after the ad has ended, as a misbehaving provider
    // might.
    IAdProvider::Done done = standIn.Last().done;
    done(true);
    done(true);
    done(false);
    EXPECT_EQ(log, Journal{"rewarded"});
    EXPECT_FALSE(Popup::IsOpen());

    log.clear();
    Request();
    done = standIn.Last().done;
    done(false);
    // The first report decides. This late success must not grant a reward, and the failure popup
    // stays the only one, with none queued behind it.
    done(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(PopupTitle(), "Pas de récompense");
    EXPECT_EQ(Popup::QueuedCount(), 0u);
    TapChoice("OK");
    EXPECT_EQ(log, Journal{"failed"});
}

TEST_F(AdsServiceTest, ASecondStartDropsTheProviderButLetsItsAdFinish) {
    StartStandIn();
    Request();
    // Keeps the first provider reachable after the service has moved to a second one.
    std::shared_ptr<StandInProvider> first = standIn.providers.front();
    // Starting again reads the stored consent once more and builds another provider, which gives
    // two true answers. The ad in progress stays with the first provider and its callback still
    // counts.
    Ads::Initialize(*OverlayNode());
    EXPECT_EQ(standIn.Built(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(Ads::IsShowing());
    first->done(true);
    EXPECT_EQ(log, Journal{"rewarded"});
    EXPECT_FALSE(Ads::IsShowing());

    Request(AdPlacements::QuickReveal);
    EXPECT_TRUE(standIn.Last().done);
    // Together with the callback check, this shows that the new request went to the second
    // provider and not to the one dropped.
    EXPECT_NE(&standIn.Last(), first.get());
}

TEST_F(AdsServiceTest, ConsentAndTestSuitePreferences) {
    StartStandIn(1);
    const auto flushes = [] { return dynamic_cast<MemoryPreferenceStore&>(Preferences::Store()).FlushCount(); };
    int before = flushes();
    Ads::SetConsent(false);
    EXPECT_EQ(Preferences::Store().GetInt(Ads::ConsentKey, -1), 0);
    EXPECT_FALSE(Ads::Consent());
    EXPECT_EQ(standIn.log.back(), "consent 0");
    Ads::SetConsent(true);
    EXPECT_TRUE(Ads::Consent());
    EXPECT_EQ(standIn.log.back(), "consent 1");
    Ads::ForgetConsent();
    EXPECT_FALSE(Preferences::Store().HasKey(Ads::ConsentKey));
    EXPECT_FALSE(Ads::Consent());
    // One flush for each of the three changes: refuse, accept, forget.
    EXPECT_EQ(flushes(), before + 3);

    before = flushes();
    EXPECT_FALSE(Ads::TakeTestSuiteRequest());
    Ads::RequestTestSuite();
    EXPECT_EQ(Preferences::Store().GetInt(Ads::TestSuiteKey, 0), 1);
    EXPECT_TRUE(Ads::TakeTestSuiteRequest());
    EXPECT_FALSE(Preferences::Store().HasKey(Ads::TestSuiteKey));
    EXPECT_FALSE(Ads::TakeTestSuiteRequest());
    // Two flushes for four calls: the request writes and the successful take removes the key. The
    // takes that find nothing write nothing.
    EXPECT_EQ(flushes(), before + 2);
}

TEST_F(AdsServiceTest, ARebuildWhileConsentIsAskedAsksAgainOnTheNewCanvas) {
    StartStandIn(std::nullopt);
    ASSERT_EQ(PopupTitle(), "Pubs et vie privée");
    // The open popup goes with the old canvas. Without a new question the service would be left
    // with no provider and no way to get one.
    ZimbryApp::Rebuild();
    Step();
    EXPECT_EQ(PopupTitle(), "Pubs et vie privée");
    EXPECT_EQ(Popup::QueuedCount(), 0u);
    TapChoice("Accepter");
    // A single entry shows that asking twice did not build two providers.
    EXPECT_EQ(standIn.Built(), std::vector<bool>{true});
    EXPECT_FALSE(Popup::IsOpen());

    // A rebuild once answered only moves the service to the new overlay.
    ZimbryApp::Rebuild();
    Step();
    EXPECT_EQ(Ads::Overlay(), OverlayNode());
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(standIn.Built().size(), 1u);
    // No second "initialize" and no "consent" line: the rebuild leaves the provider untouched.
    EXPECT_EQ(standIn.log, Journal{"initialize"});
}

class SimulatedAdsTest : public AdsServiceTest {};

TEST_F(SimulatedAdsTest, TheSimulatedProviderServesWhenMediationCannot) {
    struct Case {
        const char* what;
        std::string key;
        bool units;
        bool sdk;
    };
    // Each row lacks one of the three things mediation needs, namely a key, a unit and a
    // registered factory, and keeps the other two.
    const Case cases[] = {
        {"no key", "", true, true},
        {"no units", "7e3d0a41b", false, true},
        {"no SDK in this build", "7e3d0a41b", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.reset();
        ResetAll();
        Palettes::MarkWelcomed();
        EXPECT_EQ(Ads::ProviderName(), "aucune");
        AdsConfig config;
        config.AppKey = c.key;
        if (c.units) config.Rewarded.Set("energie", "q4mnrt2vkx9wyb3c");
        AdsConfig::Use(config);
        StandInRig rig;
        if (c.sdk) Ads::SetMediation(rig.Factory());
        Boot();
        EXPECT_EQ(Ads::ProviderName(), "simulée");
        EXPECT_FALSE(Popup::IsOpen());
        // Even where a factory was registered it was not called, so the choice is made before any
        // mediation provider exists. For the same reason no consent is asked or stored.
        EXPECT_TRUE(rig.providers.empty());
        EXPECT_FALSE(Preferences::Store().HasKey(Ads::ConsentKey));
    }
}

TEST_F(SimulatedAdsTest, ACountdownOfTwoSecondsThenTheReward) {
    Boot();
    double rewardedAt = -1;
    const double start = Now();
    Ads::ShowRewarded(AdPlacements::Frenzy, [&] {
        rewardedAt = Now();
        std::string line = "rewarded";
        if (InOverlay("Publicité simulée")) line += " under countdown";
        if (InOverlay("Chargement de la pub")) line += " under cover";
        if (AudioSystem::IsPaused()) line += " silent";
        log.push_back(line);
    });
    // The list is in child order: the service's cover first, then the provider's countdown screen.
    EXPECT_EQ(OverlayChildren(), (Journal{"Chargement de la pub", "Publicité simulée"}));
    Node* screen = InOverlay("Publicité simulée");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->Find("Texte")), "Publicité (simulée)\n« frenesie »\n\n2");
    EXPECT_TRUE(AudioSystem::IsPaused());

    Wait(0.5);
    // The number drops on whole seconds: still 2 at 0.5 s, 1 at 1.0 s, nothing reported at 1.9 s,
    // the reward at 2.0 s.
    EXPECT_EQ(TextOf(screen->Find("Texte")), "Publicité (simulée)\n« frenesie »\n\n2");
    Wait(0.5);
    EXPECT_EQ(TextOf(screen->Find("Texte")), "Publicité (simulée)\n« frenesie »\n\n1");
    Wait(0.9);
    EXPECT_TRUE(log.empty());
    Wait(0.1);
    EXPECT_EQ(log, Journal{"rewarded"});
    EXPECT_DOUBLE_EQ(rewardedAt - start, 2.0);
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_TRUE(OverlayChildren().empty());
}

TEST_F(SimulatedAdsTest, WithoutAnOverlayTheRewardComesInsideTheCall) {
    Boot();
    Ads::SetOverlay(nullptr);
    // The simulated provider finishes inside ShowRewarded when it has no screen to draw on, so the
    // checks follow without any wait.
    Request();
    EXPECT_EQ(log, Journal{"rewarded"});
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_FALSE(AudioSystem::IsPaused());
}

TEST_F(SimulatedAdsTest, ARebuildDuringTheAdLeavesNothingBehind) {
    Boot();
    Request();
    Wait(0.5);
    const NodeRef oldOverlay = OverlayNode();
    ZimbryApp::Rebuild();
    // The reference tests false once its node is destroyed, which proves that the old canvas is
    // really gone.
    EXPECT_FALSE(oldOverlay);
    EXPECT_EQ(Ads::Overlay(), OverlayNode());
    // Time already spent still counts: 0.5 s before the rebuild plus 1.0 s here is 1.5 s, short of
    // the two seconds. The last half second completes them.
    Wait(1.0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Ads::IsShowing());
    Wait(0.5);
    EXPECT_EQ(log, Journal{"rewarded"});
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_FALSE(AudioSystem::IsPaused());
    EXPECT_TRUE(OverlayChildren().empty());

    // The next ad runs as usual on the new canvas.
    Request();
    EXPECT_EQ(OverlayChildren(), (Journal{"Chargement de la pub", "Publicité simulée"}));
    Wait(2.0);
    EXPECT_EQ(log, (Journal{"rewarded", "rewarded"}));
    EXPECT_TRUE(OverlayChildren().empty());
}

TEST_F(SimulatedAdsTest, ATestSuiteRequestIsOnlyLoggedWithoutAnSdk) {
    Ads::RequestTestSuite();
    // The capture starts before the boot because the request is taken, and the line logged, while
    // booting.
    LogCapture capture;
    Boot();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "[Pubs] Outil de test des pubs demandé"));
    EXPECT_FALSE(Preferences::Store().HasKey(Ads::TestSuiteKey));
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
