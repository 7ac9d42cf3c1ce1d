#pragma once
// The theme service: the stored choice (a palette id, or "auto" to follow the phone's night mode),
// the current palette and switching between the two themes.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "ui/palette.h"

namespace ZimbryCards::App {

class Palettes {
public:
    static constexpr std::string_view ModeKey = "zimbry.theme";
    static constexpr std::string_view WelcomeKey = "zimbry.bienvenue";
    static constexpr std::string_view Auto = "auto";

    // "clair" and "sombre".
    static const Palette& Light();
    static const Palette& Dark();
    // Light, then Dark.
    static const std::array<const Palette*, 2>& All();

    // The palette in use; resolved from the stored mode at first use.
    static const Palette& Current();
    // The stored mode is "auto".
    static bool FollowSystem();
    // The welcome screen was completed once.
    static bool Chosen();
    static void MarkWelcomed();
    // Stores the palette's id as the mode and switches to it.
    static void Select(const Palette& palette);
    // Follow the phone, or freeze the palette now shown.
    static void SetFollowSystem(bool follow);
    // While following the phone, reads its mode again; true when the palette changed (the caller rebuilds).
    static bool RefreshFromSystem();
    // Switches without storing anything.
    static void Preview(const Palette& palette);
    // Deletes both stored keys; the palette in use stays for the rest of the run.
    static void Forget();
    // Forgets the current palette (it is resolved again at next use).
    static void ResetStatics();

    // The night-mode query; empty restores the platform's. A query that throws means light, with a warning.
    static void SetSystemQuery(std::function<bool()> query);
    // Run after every switch, after the icon cache is emptied, to drop other sprites baking palette colours.
    static void SetThemedSpritesClearer(std::function<void()> clearer);

private:
    static std::string Mode();
    static const Palette& Resolve();
    static const Palette& Find(std::string_view id);
    static void SetMode(std::string_view mode);
    static void Apply(const Palette& palette);
    static bool SystemIsDark();
};

}  // namespace ZimbryCards::App
