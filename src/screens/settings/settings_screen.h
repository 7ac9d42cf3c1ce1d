#pragma once
// The settings dialog "Réglages" over the overlay layer: palette, following the phone's light or
// dark mode, sound effects, personalised ads, the privacy page, and a version line whose quick
// series of taps asks for the ad SDK's test suite at the next start.
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace ZimbryCards::Platform {
class Button;
class Text;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class Palette;

class SettingsScreen final : public Platform::Component {
public:
    using Node = Platform::Node;

    static constexpr const char* NodeName = "Réglages";
    // Taps on the version line, each at most TestSuiteGap seconds after the one before, that ask
    // for the ad SDK's test suite.
    static constexpr int TestSuiteTaps = 7;
    static constexpr double TestSuiteGap = 0.5;
    static constexpr const char* TestSuiteLabel = "Outil de test des pubs : il s'ouvrira au prochain lancement du jeu.";
    static constexpr const char* DefaultPrivacyUrl = "https://zimbrycards.example/confidentialite";

    // Opens a settings dialog over the overlay.
    static void Open(Node& overlay);
    // A settings dialog exists (the home screen ignores its settings button meanwhile).
    static bool IsOpen() { return _openCount > 0; }
    // Closes this dialog.
    void Close();

    // The privacy page's address, opened by the privacy button.
    static const std::string& PrivacyUrl() { return _privacyUrl; }
    static void SetPrivacyUrl(std::string url) { _privacyUrl = std::move(url); }
    // No dialog counted, the default privacy address.
    static void ResetStatics();

    void OnCreate() override { ++_openCount; }
    void OnDestroy() override { --_openCount; }

    // A section heading in a top band of the panel at offset.
    static Platform::Text& Heading(Node& panel, const std::string& text, float offset);
    // A full-width button in a top band at offset, showing label(); a click runs toggle, then
    // shows label() again.
    static Platform::Button& Toggle(Node& panel, float offset, std::function<std::string()> label,
                                    std::function<void()> toggle);

private:
    void Build();
    static void Pick(const Palette& palette);
    // The theme changed: the whole canvas is rebuilt in it and a fresh dialog opens over it.
    static void RebuildAndReopen();
    static std::string VersionLine();

    static inline int _openCount = 0;
    static inline std::string _privacyUrl = DefaultPrivacyUrl;
};

}  // namespace ZimbryCards::App
