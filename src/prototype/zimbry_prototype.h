#pragma once
// The prototype front end: a second client of the rules core, drawn entirely with the
// immediate-mode GUI: a title, the status lines, rows of actions, a message line and one of four
// views (the last pack, the registry, one card, the showcase). It loads and writes the
// application's save file on a test clock of its own and calls the rules engine directly; the
// two clients do not coordinate. It is switched off in the game: its boot hook does nothing
// unless Enabled is on, as it is in the zimbry_prototype executable.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog.h"
#include "core/clock.h"
#include "core/game_config.h"
#include "core/pack_result.h"
#include "core/player_state.h"
#include "core/random_source.h"
#include "core/zimbry_game.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/imgui/gui_style.h"
#include "platform/scene/component.h"
#include "platform/storage/disk.h"

namespace ZimbryCards::Platform {
class GuiOverlay;
class Host;
class ImmediateGui;
class SceneRenderer;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::Prototype {

class ZimbryPrototype final : public Platform::Component {
public:
    using Color = Platform::Color;
    using Rect = Platform::Rect;
    using Vec2 = Platform::Vec2;
    using ImmediateGui = Platform::ImmediateGui;
    using GuiStyle = Platform::GuiStyle;

    // Off in the game, on in the zimbry_prototype executable: the build links one switch or the other.
    static const bool Enabled;
    static constexpr const char* ObjectName = "Zimbry Cards (prototype)";
    // The interface is laid out in a space this many units high.
    static constexpr float ReferenceHeight = 900;
    // Horizontal drag that reveals a whole pack.
    static constexpr float SwipeDistance = 80;
    // Preference holding the test-clock offset, in ticks as decimal text.
    static constexpr std::string_view ClockOffsetKey = "ZimbryPrototype.DecalageHorloge";
    // Card tiles of the registry and the look strip.
    static constexpr float TileWidth = 104, TileHeight = 140, TileGap = 8;
    // Pack cards side by side, and showcase places.
    static constexpr float PackGap = 20, ShowcasePlaceWidth = 200;
    static constexpr Color Background{0.12f, 0.16f, 0.24f, 1};

    // The names shown for rarities, variants (every base variant) and mini-games.
    static std::string RarityNames(Core::Rarity rarity);
    static std::string VariantNames(Core::Variant variant);
    static std::string MiniGameNames(Core::MiniGame game);
    static Color RarityColors(Core::Rarity rarity);

    enum class View { Pack = 0, Registry = 1, Card = 2, Showcase = 3 };

    // The test clock handed to the rules: the platform's UTC time plus Offset (not applied when
    // the sum would leave the instant range).
    class OffsetClock final : public Core::IClock {
    public:
        Core::UtcTime UtcNow() override;
        Core::Duration Offset{};
    };

    // The load-time hook: forgets that the prototype was booted.
    static void ResetStatics();
    // The boot hook, after the first scene: when Enabled and not yet booted, creates the
    // persistent object ObjectName carrying the prototype, drawn and fed by the renderer's GUI
    // overlay (none without a renderer). Returns the prototype, or null when nothing was created.
    static ZimbryPrototype* Boot(Platform::Host& host, Platform::SceneRenderer* renderer);

    // Save files are written through `disk`, which must outlive the prototype.
    explicit ZimbryPrototype(Platform::Disk& disk = Platform::Disk::Real());
    ~ZimbryPrototype() override;

    // Runs the GUI frame on the host's frames through the renderer's overlay (both must outlive
    // it, or the application quit first).
    void AttachGui(Platform::Host& host, Platform::SceneRenderer& renderer);
    // The attached GUI, or null.
    ImmediateGui* Gui();

    // The start-up: clock offset, catalog, engine, player, start-up message.
    void OnCreate() override;
    void OnDestroy() override;
    // Going to the background and quitting save the player (a failure is logged).
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // The frame, run for every GUI event.
    void OnGui(ImmediateGui& gui);

    // Read by tests and tools.
    Core::ZimbryGame& Game() { return *_game; }
    Core::PlayerState& Player() { return *_player; }
    const Core::CardCatalog& Catalog() const { return *_catalog; }
    const std::string& Message() const { return _message; }
    View CurrentView() const { return _view; }
    const std::optional<Core::PackResult>& LastPack() const { return _lastPack; }
    const std::vector<bool>& Revealed() const { return _revealed; }
    Core::Duration ClockOffset() const { return _clock.Offset; }
    bool UnlimitedEnergy() const { return _unlimitedEnergy; }
    // Writes the player over the save file atomically; file errors reach the caller.
    void Save();

    // ---- pure parts of the views (the layout maths and the card faces) ----

    // The size of each of n pack cards side by side in that width (20 apart, at most 220 wide,
    // 1.4 times as tall); zero for no card or no room.
    static Vec2 PackCardSize(float availableWidth, int cards);
    // Registry tiles per row, and showcase places per row, in the content width (at least 1).
    static int TilesPerRow(float contentWidth);
    static int ShowcasePlacesPerRow(float contentWidth);
    struct FaceStyle {
        Color fill, border;
        float thickness = 0;
    };
    // The colours of a card face of that rarity, variant and width.
    static FaceStyle FaceColors(Core::Rarity rarity, Core::Variant variant, float width);
    // The text of a card face of that width.
    static std::string FaceText(const Core::CardDefinition& card, Core::Variant variant, float width,
                                std::string_view extra);
    // The names of the base variants of a value, joined by spaces; "" for Normal.
    static std::string Describe(Core::Variant variant);

    // ---- drawing primitives ----

    // A box: the rect in the border colour, then the rect inset by the thickness in the fill.
    static void DrawBox(ImmediateGui& gui, const Rect& rect, Color fill, Color border, float thickness);
    static void DrawCardFace(ImmediateGui& gui, const Rect& rect, const Core::CardDefinition& card, Core::Variant variant,
                             std::string_view extra, const GuiStyle& style);
    // A dark placeholder tile with a dim text.
    void DrawSilhouette(ImmediateGui& gui, const Rect& rect, std::string_view text) const;

private:
    using Action = void (ZimbryPrototype::*)();

    static Core::CardCatalog LoadCatalog(std::string& message);
    std::unique_ptr<Core::PlayerState> LoadPlayer(std::string& message);
    std::string SavePath() const;
    // Save, with a failure logged: the player stays in memory and the next save tries again.
    void SaveLogged(const char* when);
    void BuildStyles();

    // The frame's parts.
    void DrawStatus(ImmediateGui& gui);
    std::string EnergyText();
    void DrawActions(ImmediateGui& gui);
    void DrawViewRow(ImmediateGui& gui);
    void DrawTestRow(ImmediateGui& gui);

    // The actions.
    void OpenPack();
    void OpenBonusPack();
    void ShowPack(Core::PackResult pack, std::string_view title);
    static std::string SeriesMessage(const std::vector<const Core::SeriesDefinition*>& series);
    void WatchAd();
    void WatchQuickRevealAd();
    void PlayMiniGame();
    void SkipMiniGame();
    void RecycleAll();
    void Alchemy();
    void ShiftClock(Core::Duration by);
    void ResetGame();

    // The views.
    void DrawPack(ImmediateGui& gui, float availableWidth);
    void HandleSwipe(ImmediateGui& gui, const Rect& area);
    void DrawRegistry(ImmediateGui& gui);
    void OpenCard(const std::string& cardId);
    void DrawCard(ImmediateGui& gui);
    void DrawCardContents(ImmediateGui& gui, const Core::CardDefinition& card, const std::vector<Core::CardLook>& looks);
    void DrawSlotPicker(ImmediateGui& gui, const Core::CardDefinition& card, const Core::CardLook& look);
    std::string LookName(const Core::CardLook& look) const;
    void DrawShowcase(ImmediateGui& gui);

    OffsetClock _clock;
    Core::SystemRandomSource _random;
    Core::SystemRandomSource _miniGameRandom;
    Core::GameConfig _config;
    std::unique_ptr<Core::CardCatalog> _catalog;
    std::unique_ptr<Core::ZimbryGame> _game;
    std::unique_ptr<Core::PlayerState> _player;
    Platform::Disk& _disk;
    // An unreadable save that could not be copied aside is the only record of that progress:
    // nothing writes over it.
    bool _keepUnreadable = false;

    std::optional<Core::PackResult> _lastPack;
    std::vector<bool> _revealed;
    std::optional<Vec2> _swipeStart;
    bool _unlimitedEnergy = false;
    std::string _message;
    View _view = View::Pack;
    Vec2 _registryScroll;
    // The card and showcase views scroll too: they can be taller than the room they are given.
    Vec2 _cardScroll, _showcaseScroll;
    float _contentWidth = 0;
    std::optional<std::string> _cardId;
    int _lookIndex = 0;
    bool _pickingSlot = false;

    bool _stylesBuilt = false;
    GuiStyle _title, _label, _small, _button, _cardName;

    std::unique_ptr<Platform::GuiOverlay> _overlay;

    static inline bool _booted = false;
};

}  // namespace ZimbryCards::Prototype
