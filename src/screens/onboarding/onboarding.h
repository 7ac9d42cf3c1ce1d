#pragma once
// The first launch's welcome "Bienvenue": the game's title and pitch, the choice between the light
// and the dark palette, and "C'est parti", which marks the welcome as done and hands back to the
// application root.
#include <functional>

#include "platform/scene/component.h"

namespace ZimbryCards::App {

class Palette;

class Onboarding final : public Platform::Component {
public:
    using Node = Platform::Node;

    static constexpr const char* NodeName = "Bienvenue";
    static constexpr const char* HintFollowing =
        "Par défaut, le jeu suit le mode de ton téléphone.\nTu pourras changer dans les réglages.";
    static constexpr const char* HintChosen = "Tu pourras changer dans les réglages.";

    // Builds the welcome screen over the column; done runs once the welcome mark is stored. The
    // overlay is not used.
    static void Show(Node& column, Node& overlay, std::function<void()> done);

private:
    void Build();
    // Every pick rebuilds the welcome screen in the picked palette, the current one included.
    static void Pick(const Palette& palette);
    void Start();

    std::function<void()> _done;
};

}  // namespace ZimbryCards::App
