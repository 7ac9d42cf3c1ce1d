/*
 * Runs the rewarded-ad service over one shared State. Initialize picks a provider, or leaves the
 * choice to the answer of the consent popup. ShowRewarded calls Begin, hands the ad to the
 * provider, and the provider's report goes to Finish, which calls End before it runs the caller's
 * action. Nodes are kept as NodeRef and looked up at each use, because the canvas can be rebuilt
 * while an ad or a question is open. SetMediation has to come before Initialize, which otherwise
 * starts the simulated ads.
 */
#include "ads/ads.h"

#include <exception>
#include <utility>

#include "ads/ads_config.h"
#include "ads/fake_ad_provider.h"
#include "audio/placeholder_audio.h"
#include "platform/scene/node.h"
#include "platform/scene/node_ref.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "ui/popup.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Platform::Node;
using Platform::NodeRef;

namespace {

constexpr const char* ConsentTitle = "Pubs et vie privée";
constexpr const char* ConsentBody =
    "Zimbry Cards est gratuit grâce à la pub. Tu acceptes que nos partenaires utilisent tes données pour te "
    "montrer des pubs adaptées ? Sinon, tu verras des pubs non personnalisées, aussi souvent.";
constexpr const char* FailureTitle = "Pas de récompense";
constexpr const char* FailureBody = "La pub n'a pas pu aller au bout. Réessaie dans un instant.";

struct State {
    std::shared_ptr<IAdProvider> provider;
    // The provider of the ad in progress, kept alive until it reports even if a new start dropped it.
    std::shared_ptr<IAdProvider> showingProvider;
    NodeRef overlay;
    bool showing = false;
    NodeRef loading;
    Ads::ProviderFactory mediation;
    // The consent question waits for an answer, asked on that layer.
    bool consentPending = false;
    // While this node lives the popup counts as still up, which stops AskConsent from asking
    // twice.
    NodeRef consentAskedOn;
};

// Built on the first call, so it does not depend on the initialisation order of other statics.
State& S() {
    static State state;
    return state;
}

Platform::IPreferenceStore& Store() { return Platform::Preferences::Store(); }

void SaveStore() {
    try {
        Store().Flush();
    } catch (const std::exception& e) {
        // The value holds for this run; the next flush of the store tries again.
        Platform::Log::Error(std::string("[Pubs] Préférence des pubs non enregistrée : ") + e.what());
    }
}

}  // namespace

void Ads::Initialize(Node& overlay) {
    State& s = S();
    s.overlay = overlay.Ref();
    s.provider.reset();
    // A popup left by an earlier start can no longer choose a provider, unless this start sets the
    // flag again below.
    s.consentPending = false;
    // This branch asks no consent and leaves a stored test suite request for a later start.
    if (!AdsConfig::Current().IsConfigured()) {
        Start(std::make_shared<FakeAdProvider>());
        return;
    }
    if (!s.mediation) {
        // No mediation SDK in this build: the simulated ads serve, and no test suite can open.
        if (TakeTestSuiteRequest())
            Platform::Log::Info("[Pubs] Outil de test des pubs demandé, mais cette version n'a pas de régie");
        Start(std::make_shared<FakeAdProvider>());
        return;
    }
    // HasKey tells a stored refusal, 0, from no answer at all; GetInt's default of 0 could not.
    if (Store().HasKey(ConsentKey)) {
        Start(s.mediation(Store().GetInt(ConsentKey, 0) == 1));
        return;
    }
    // Set before asking: if no overlay is alive now, SetOverlay sees the flag and asks later.
    s.consentPending = true;
    AskConsent();
}

void Ads::AskConsent() {
    State& s = S();
    Node* overlay = Overlay();
    // Without a layer, or while the popup is still up, the question waits for the next one.
    if (!overlay || s.consentAskedOn.Get()) return;
    s.consentAskedOn = overlay->Ref();
    auto answer = [](bool consent) {
        State& s = S();
        if (!s.consentPending) return;
        // Cleared first, so a second answer stops at the check above.
        s.consentPending = false;
        s.consentAskedOn = {};
        Store().SetInt(ConsentKey, consent ? 1 : 0);
        SaveStore();
        Start(s.mediation ? s.mediation(consent) : std::make_shared<FakeAdProvider>());
    };
    Popup::Show(*overlay, ConsentTitle, ConsentBody, nullptr,
                {Popup::Choice("Accepter", [answer] { answer(true); }),
                 Popup::Choice("Refuser", [answer] { answer(false); }, false, true)});
}

// A null provider is accepted: nothing starts, ProviderName gives "aucune" and ShowRewarded drops
// its requests.
void Ads::Start(std::shared_ptr<IAdProvider> provider) {
    S().provider = provider;
    if (provider) provider->Initialize();
}

Node* Ads::Overlay() { return S().overlay.Get(); }

void Ads::SetOverlay(Node* overlay) {
    State& s = S();
    s.overlay = overlay ? overlay->Ref() : NodeRef{};
    // Asks only if the layer of the earlier popup is gone; otherwise that popup still takes the
    // answer.
    if (s.consentPending) AskConsent();
}

std::string Ads::ProviderName() {
    const auto& provider = S().provider;
    const std::string name = provider ? provider->Name() : "";
    return name.empty() ? "aucune" : name;
}

bool Ads::Consent() { return Store().GetInt(ConsentKey, 0) == 1; }

void Ads::SetConsent(bool consent) {
    Store().SetInt(ConsentKey, consent ? 1 : 0);
    SaveStore();
    if (S().provider) S().provider->SetConsent(consent);
}

// The running provider keeps the consent it already has, while Consent() reads false from here on.
void Ads::ForgetConsent() {
    Store().DeleteKey(ConsentKey);
    SaveStore();
}

void Ads::ShowRewarded(const std::string& placement, Action onRewarded, Action onFailed) {
    State& s = S();
    if (!s.provider || s.showing) return;
    std::shared_ptr<IAdProvider> provider = s.provider;
    // Begin and showingProvider come before the provider call, because a provider may report
    // inside it; End must then find the state it has to undo.
    Begin();
    s.showingProvider = provider;
    // Shared, because copies of a std::function must all see the same flag.
    auto reported = std::make_shared<bool>(false);
    // Weak, because a provider may store this callback; a strong pointer would make it own itself.
    std::weak_ptr<IAdProvider> weak = provider;
    provider->ShowRewarded(placement, [reported, weak, onRewarded = std::move(onRewarded),
                                       onFailed = std::move(onFailed)](bool completed) {
        // A provider that reports twice still ends the ad once and grants at most once.
        if (std::exchange(*reported, true)) return;
        Finish(weak, completed, onRewarded, onFailed);
    });
}

bool Ads::IsShowing() { return S().showing; }

void Ads::Finish(const std::weak_ptr<IAdProvider>& provider, bool completed, const Action& onRewarded,
                 const Action& onFailed) {
    // End releases showingProvider, perhaps the last owner, so this pointer keeps the provider
    // alive until Finish returns.
    const std::shared_ptr<IAdProvider> keep = provider.lock();
    const std::string error = keep ? keep->LastError() : "";
    // The ad ends before any action runs, so a reward handler finds the service free and may show
    // another ad.
    End();
    if (completed) {
        if (onRewarded) onRewarded();
        return;
    }
    if (Node* overlay = Overlay()) {
        std::string body = FailureBody;
        if (!error.empty()) body += "\n\n(" + error + ")";
        Popup::Show(*overlay, FailureTitle, std::move(body), onFailed, {Popup::Choice("OK", nullptr, true, true)});
    } else if (onFailed) {
        onFailed();
    }
}

void Ads::Begin() {
    State& s = S();
    s.showing = true;
    PlaceholderAudio::SetOutputPaused(true);
    if (Node* overlay = Overlay()) {
        Node& cover = Ui::Stretch(Ui::Node("Chargement de la pub", *overlay));
        Ui::Img(cover, nullptr, {0, 0, 0, 0.7f}, true);
        Ui::Label(cover, "Chargement de la pub…", 44, {1, 1, 1, 1}, Platform::TextAnchor::MiddleCenter,
                  Platform::FontStyle::Bold);
        s.loading = cover.Ref();
    }
}

void Ads::End() {
    State& s = S();
    s.showing = false;
    PlaceholderAudio::SetOutputPaused(false);
    // A canvas rebuild may have taken the cover already.
    if (Node* cover = s.loading.Get()) cover->Destroy();
    s.loading = {};
    // Frees a provider that a newer start has replaced, once Finish lets go of it too.
    s.showingProvider.reset();
}

void Ads::RequestTestSuite() {
    Store().SetInt(TestSuiteKey, 1);
    SaveStore();
}

bool Ads::TakeTestSuiteRequest() {
    if (Store().GetInt(TestSuiteKey, 0) != 1) return false;
    // Deleted and flushed before the caller acts on it, so the request serves one start.
    Store().DeleteKey(TestSuiteKey);
    SaveStore();
    return true;
}

// The running provider stays; the factory is used by the next Initialize or by the answer to a
// pending consent question.
void Ads::SetMediation(ProviderFactory factory) { S().mediation = std::move(factory); }

void Ads::ResetStatics() {
    // The new State forgets that an ad was running, so the audio has to be released first or it
    // would stay paused.
    if (S().showing) PlaceholderAudio::SetOutputPaused(false);
    S() = State{};
}

}  // namespace ZimbryCards::App
