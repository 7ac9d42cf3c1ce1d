/*
 * Holds the two colour themes and decides which one is current. The stored mode is either the
 * automatic value or a palette id; Resolve turns it into a palette, and Apply makes that palette
 * current and clears the sprites that depend on it. Select and SetFollowSystem go through SetMode,
 * which saves before applying, while Preview applies without saving. Nothing here recolours nodes
 * that are already built.
 */
#include "ui/palettes.h"

#include <exception>

#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "platform/system/night_mode.h"
#include "ui/pixel_icons.h"

namespace ZimbryCards::App {
namespace {

Palette MakeLight() {
    Palette p;
    p.Id = "clair";
    p.Name = "Clair";
    p.Pitch = "Papier crème et encre brune";
    p.Background = HexColor(0xF4EAD4);
    p.Pattern = {0.23f, 0.16f, 0.11f, 0.05f};
    p.Panel = HexColor(0xFFFAF0);
    p.PanelLight = HexColor(0xA8D8CB);
    p.Outline = HexColor(0x3A2A1C);
    p.Accent = HexColor(0xE5683D);
    p.AccentDark = HexColor(0xB84A25);
    p.AccentInk = HexColor(0xFFFAF0);
    p.Ink = HexColor(0x3A2A1C);
    p.InkDim = HexColor(0x8C7258);
    p.CardArt = HexColor(0xF8EFDC);
    p.Slot = HexColor(0xEFE2C6);
    p.Pack = HexColor(0xA8D8CB);
    p.PackLight = HexColor(0xFFFAF0);
    p.PackBand = HexColor(0xE5683D);
    p.PackInk = HexColor(0xFFFAF0);
    p.Wall = HexColor(0xEAD9B8);
    p.Shelf = HexColor(0xD9A86C);
    p.PatternKind = 1;
    return p;
}

Palette MakeDark() {
    Palette p;
    p.Id = "sombre";
    p.Name = "Sombre";
    p.Pitch = "Bois sombre et lumière chaude";
    p.Background = HexColor(0x1F1711);
    p.Pattern = {1, 1, 1, 0.03f};
    p.Panel = HexColor(0x2E2219);
    p.PanelLight = HexColor(0x3F6B60);
    p.Outline = HexColor(0x0D0805);
    p.Accent = HexColor(0xF07A4F);
    p.AccentDark = HexColor(0xB84A25);
    p.AccentInk = HexColor(0x1F1711);
    p.Ink = HexColor(0xF4EAD4);
    p.InkDim = HexColor(0xB49E84);
    p.CardArt = HexColor(0xEADCC0);
    p.Slot = HexColor(0x18110C);
    p.Pack = HexColor(0x3F6B60);
    p.PackLight = HexColor(0xF4EAD4);
    p.PackBand = HexColor(0xF07A4F);
    p.PackInk = HexColor(0xF4EAD4);
    p.Wall = HexColor(0x261B13);
    p.Shelf = HexColor(0x6B4527);
    p.PatternKind = 1;
    return p;
}

// A null current palette means that none has been resolved yet; Current does so on first use.
struct State {
    const Palette* current = nullptr;
    std::function<bool()> systemQuery;
    std::function<void()> themedSpritesClearer;
};

// A static inside the function is built on first call, so it is ready even when used during the
// start-up of other statics.
State& TheState() {
    static State state;
    return state;
}

Platform::IPreferenceStore& Store() { return Platform::Preferences::Store(); }

}  // namespace

// Built once and handed out by reference. State keeps a pointer to it and RefreshFromSystem
// compares addresses, so a copy of a palette would not count as the same theme.
const Palette& Palettes::Light() {
    static const Palette light = MakeLight();
    return light;
}

const Palette& Palettes::Dark() {
    static const Palette dark = MakeDark();
    return dark;
}

const std::array<const Palette*, 2>& Palettes::All() {
    static const std::array<const Palette*, 2> all{&Light(), &Dark()};
    return all;
}

const Palette& Palettes::Current() {
    State& s = TheState();
    if (!s.current) s.current = &Resolve();
    return *s.current;
}

bool Palettes::FollowSystem() { return Mode() == Auto; }

bool Palettes::Chosen() { return Store().HasKey(std::string(WelcomeKey)); }

void Palettes::MarkWelcomed() {
    Store().SetInt(std::string(WelcomeKey), 1);
    Store().Flush();
}

void Palettes::Select(const Palette& palette) { SetMode(palette.Id); }

// Turning it off stores the palette now in use, so the look does not change at that moment. With
// the dark theme showing, the mode becomes "sombre".
void Palettes::SetFollowSystem(bool follow) {
    if (follow)
        SetMode(Auto);
    else
        SetMode(Current().Id);
}

// Returns true only when the palette really changed, which tells the caller whether a redraw is
// worthwhile. A fixed choice ignores the system.
bool Palettes::RefreshFromSystem() {
    if (!FollowSystem()) return false;
    const Palette& resolved = Resolve();
    if (&resolved == &Current()) return false;
    Apply(resolved);
    return true;
}

void Palettes::Preview(const Palette& palette) { Apply(palette); }

// Clears the stored choices only; the palette in use stays until something resolves it again.
void Palettes::Forget() {
    Store().DeleteKey(std::string(WelcomeKey));
    Store().DeleteKey(std::string(ModeKey));
    Store().Flush();
}

// The system query and the sprite clearer stay registered; only the palette is resolved anew.
void Palettes::ResetStatics() { TheState().current = nullptr; }

void Palettes::SetSystemQuery(std::function<bool()> query) { TheState().systemQuery = std::move(query); }

void Palettes::SetThemedSpritesClearer(std::function<void()> clearer) {
    TheState().themedSpritesClearer = std::move(clearer);
}

// With nothing stored, the mode is automatic.
std::string Palettes::Mode() { return Store().GetString(std::string(ModeKey), std::string(Auto)); }

const Palette& Palettes::Resolve() {
    if (FollowSystem()) return SystemIsDark() ? Dark() : Light();
    return Find(Mode());
}

// An id that matches no palette gives the light one, so an outdated stored value still yields a
// usable theme.
const Palette& Palettes::Find(std::string_view id) {
    for (const Palette* p : All())
        if (p->Id == id) return *p;
    return Light();
}

// The write has to come before Resolve, which reads the mode back from the store.
void Palettes::SetMode(std::string_view mode) {
    Store().SetString(std::string(ModeKey), std::string(mode));
    Store().Flush();
    Apply(Resolve());
}

// The pointer is set before the caches are cleared, so sprites made again from then on use the new
// colours. It keeps the address, so the palette passed in must outlive its use.
void Palettes::Apply(const Palette& palette) {
    TheState().current = &palette;
    // Icons bake the outline colour into their pixels.
    PixelIcons::Clear();
    if (TheState().themedSpritesClearer) TheState().themedSpritesClearer();
}

// A registered query takes precedence over the platform's own. If reading fails, the answer is
// false and the automatic mode shows the light theme.
bool Palettes::SystemIsDark() {
    const State& s = TheState();
    try {
        return s.systemQuery ? s.systemQuery() : Platform::NightMode::SystemIsDark();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Thème] Mode du téléphone illisible : ") + e.what());
        return false;
    }
}

}  // namespace ZimbryCards::App
