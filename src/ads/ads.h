#pragma once
// The ad service: the one door through which the game shows rewarded ads. One provider stands
// behind it, chosen at start-up: the mediation provider once the player's consent is known, when
// the build has a mediation SDK and the settings name a key and units; the simulated provider
// otherwise. While an ad runs the service is busy, all audio is paused and an input-blocking
// cover lies over the screen; afterwards the caller's reward runs, or the popup "Pas de
// récompense" says that nothing was earned. No operation raises.
#include <functional>
#include <memory>
#include <string>

#include "ads/ad_provider.h"

namespace ZimbryCards::Platform {
class Node;
}

namespace ZimbryCards::App {

class Ads {
public:
    using Action = std::function<void()>;
    // Builds the mediation provider with the consent answer.
    using ProviderFactory = std::function<std::shared_ptr<IAdProvider>(bool consent)>;

    static constexpr const char* ConsentKey = "zimbry.consentementPub";
    static constexpr const char* TestSuiteKey = "zimbry.outilTestPubs";

    // Stores the overlay, then chooses and starts the provider (asking for consent first when the
    // mediation provider is chosen and no answer is stored). A later call drops the provider.
    static void Initialize(Platform::Node& overlay);
    // Where the service's popups and covers go; null when there is none or it was destroyed.
    static Platform::Node* Overlay();
    // Points the service at another overlay (the canvas rebuild); a pending consent question is
    // asked again there, since its popup went with the old canvas.
    static void SetOverlay(Platform::Node* overlay);

    // The active provider's name, "aucune" before one is chosen.
    static std::string ProviderName();
    // The stored consent answer is "accepted".
    static bool Consent();
    // Stores the answer and passes it to the active provider.
    static void SetConsent(bool consent);
    // Deletes the answer; the question is asked again at the next start.
    static void ForgetConsent();

    // Runs one rewarded ad: onRewarded only when it was watched to the end, onFailed (optional)
    // after the failure popup closes, or at once without an overlay. Dropped, with neither action
    // run, while another ad runs or before a provider exists.
    static void ShowRewarded(const std::string& placement, Action onRewarded, Action onFailed = nullptr);
    // An ad is in progress.
    static bool IsShowing();

    // Asks for the ad SDK's test suite at the next start.
    static void RequestTestSuite();
    // Whether it was asked for; the request is deleted once taken.
    static bool TakeTestSuiteRequest();

    // Registered by a build that has a mediation SDK; without one the simulated provider serves.
    static void SetMediation(ProviderFactory factory);

    // Back to the state at load: no provider, no overlay, not busy, no mediation SDK.
    static void ResetStatics();

private:
    static void Start(std::shared_ptr<IAdProvider> provider);
    static void AskConsent();
    static void Begin();
    static void End();
    static void Finish(const std::weak_ptr<IAdProvider>& provider, bool completed, const Action& onRewarded,
                       const Action& onFailed);
};

}  // namespace ZimbryCards::App
