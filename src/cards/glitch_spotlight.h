#pragma once
// The full-screen announcement of a glitched card: a dark screen crossed by flickering static, a
// jittering title with a cyan double, the card popping in large, its name and finish, and after
// a short pause an invitation to tap. Show raises GameEvents::GlitchRevealed once and calls
// onClosed once, after the fade-out. A canvas rebuild while it runs ends it quietly (the screen
// that asked for it is gone too, so onClosed is not called then).
#include <functional>
#include <string>

#include "core/catalog.h"
#include "core/variant.h"
#include "platform/input/pointer_handler.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {
class Node;
}

namespace ZimbryCards::App {

class GlitchSpotlight {
public:
    static constexpr int StaticBars = 14;
    static constexpr const char* NodeName = "Carte glitchée";
    // Seconds after the pop before a tap may close it.
    static constexpr float CloseDelay = 1.2f;
    static constexpr const char* HintText = "Touche l'écran pour continuer";

    // On the spotlight's screen node: Tapped is set when a click lands on it.
    class TapToClose final : public Platform::Component, public Platform::IPointerHandler {
    public:
        bool Tapped = false;

        uint32_t HandledEvents() const override { return Platform::PointerClick; }
        void OnPointerClick(Platform::PointerEventData&) override { Tapped = true; }
        IPointerHandler* AsPointerHandler() override { return this; }
    };

    // Builds the spotlight on the overlay layer, raises the glitch event and starts its sequence
    // on the application object; returns at once.
    static void Show(Platform::Node& overlayParent, const Core::CardDefinition& card, Core::Variant variant,
                     std::function<void()> onClosed);

    // Legendary, Shiny and IridescentGold (the spotlight only opens for glitched cards).
    static bool IsUltimate(const Core::CardDefinition& card, Core::Variant variant);
    // "CARTE ULTIME" or "ERREUR D'IMPRESSION".
    static std::string Title(const Core::CardDefinition& card, Core::Variant variant);
    // Name, " · ", the finish and, on the next line, the sentence that goes with the title.
    static std::string Description(const Core::CardDefinition& card, Core::Variant variant);
};

}  // namespace ZimbryCards::App
