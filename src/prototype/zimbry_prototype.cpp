/*
 * Takes the prototype from boot to quit: it restores the test clock, loads the cards and the
 * player, then serves one OnGui pass per GUI event. Boot creates the component, OnCreate fills
 * _catalog, _game and _player in that order, and OnGui does nothing until _game exists. A pass
 * refreshes the player through the engine, draws the status, runs the clicked action, then draws
 * the view held in _view. The player is written back after each action, on going to the background
 * and on quitting. Malformed card lots or an unreadable save lead to a fallback and an on-screen
 * message.
 */
#include "prototype/zimbry_prototype.h"

#include <exception>
#include <utility>

#include "app/game_session.h"
#include "app/zimbry_app.h"
#include "core/base/errors.h"
#include "core/base/format.h"
#include "core/base/text.h"
#include "core/looks.h"
#include "formats/catalog_json.h"
#include "formats/sample_catalog.h"
#include "formats/save_game.h"
#include "platform/host/host.h"
#include "platform/imgui/gui_overlay.h"
#include "platform/imgui/immediate_gui.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/resources.h"
#include "platform/system/log.h"
#include "platform/system/time.h"
#include "platform/ui/scene_renderer.h"
#include "ui/ui.h"

namespace ZimbryCards::Prototype {

using namespace Core;
using Platform::Files;
using Platform::GuiEventType;
using Platform::Log;

namespace {

// LoadCatalog's message for an empty folder spells this name out, so a rename has to change both.
constexpr const char* CatalogFolder = "Cartes";

}  // namespace

// The wording comes from the application's own interface, so a label changed there changes here
// too.
std::string ZimbryPrototype::RarityNames(Rarity rarity) { return App::Ui::RarityName(rarity); }
std::string ZimbryPrototype::VariantNames(Variant variant) { return App::Ui::VariantName(variant); }
std::string ZimbryPrototype::MiniGameNames(MiniGame game) { return App::Ui::MiniGameName(game); }

// A rarity without a case of its own gets the grey of the default branch.
ZimbryPrototype::Color ZimbryPrototype::RarityColors(Rarity rarity) {
    switch (rarity) {
        case Rarity::Uncommon: return {0.3f, 0.65f, 0.35f, 1};
        case Rarity::Rare: return {0.25f, 0.5f, 0.9f, 1};
        case Rarity::Epic: return {0.62f, 0.35f, 0.85f, 1};
        case Rarity::Legendary: return {0.95f, 0.65f, 0.15f, 1};
        default: return {0.55f, 0.55f, 0.55f, 1};
    }
}

UtcTime ZimbryPrototype::OffsetClock::UtcNow() {
    const UtcTime now = Platform::Time::UtcNow();
    // The range is checked at every reading, not just when Offset is set: the platform time keeps
    // moving, so an offset that fitted at start-up can stop fitting later.
    return now.CanAdd(Offset) ? now + Offset : now;
}

// ---- boot and lifecycle ----

void ZimbryPrototype::ResetStatics() { _booted = false; }

ZimbryPrototype* ZimbryPrototype::Boot(Platform::Host& host, Platform::SceneRenderer* renderer) {
    // A second call returns null, not the prototype already running, so the caller has to keep the
    // first pointer. ResetStatics clears the flag and lets Boot create again.
    if (!Enabled || _booted) return nullptr;
    _booted = true;
    // The application's data folder: both clients read and write the same save file.
    Platform::DataFolder::SetApplication(App::ZimbryApp::Maker, App::ZimbryApp::ObjectName);
    Platform::Scene& scene = host.GetScene();
    scene.SetScreen(host.Screen());
    ZimbryPrototype& prototype = scene.CreateNode(ObjectName).Add<ZimbryPrototype>();
    if (renderer) prototype.AttachGui(host, *renderer);
    return &prototype;
}

ZimbryPrototype::ZimbryPrototype(Platform::Disk& disk) : _disk(disk), _message("Appuie sur « Ouvrir un paquet ».") {}

// Defined here, where GuiOverlay is a complete type: the header only declares that class, and
// destroying the unique_ptr to it needs the full definition.
ZimbryPrototype::~ZimbryPrototype() = default;

void ZimbryPrototype::AttachGui(Platform::Host& host, Platform::SceneRenderer& renderer) {
    // The callback captures this, so the overlay must not outlive the component or be left running
    // on a moved one.
    _overlay = std::make_unique<Platform::GuiOverlay>(host, renderer, [this](ImmediateGui& gui) { OnGui(gui); });
}

ZimbryPrototype::ImmediateGui* ZimbryPrototype::Gui() { return _overlay ? &_overlay->Gui() : nullptr; }

void ZimbryPrototype::OnCreate() {
    // A preference that was never stored reads as "0", a zero offset. Text that does not parse
    // leaves Offset at its initial zero.
    const std::string stored = Platform::Preferences::Store().GetString(std::string(ClockOffsetKey), "0");
    if (const std::optional<int64_t> ticks = App::ParseClockOffset(stored)) {
        const Duration offset = Duration::FromTicks(*ticks);
        // An offset that takes the clock out of the instant range is ignored like bad text.
        if (Platform::Time::UtcNow().CanAdd(offset)) _clock.Offset = offset;
    }

    std::string catalogMessage;
    // The order matters from here on: the engine is built from *_catalog, and LoadPlayer calls
    // _game->NewPlayer when there is no usable save, so neither step can move up.
    _catalog = std::make_unique<CardCatalog>(LoadCatalog(catalogMessage));
    _game = std::make_unique<ZimbryGame>(*_catalog, _config, _random, _clock);
    std::string playerMessage;
    _player = LoadPlayer(playerMessage);
    _message = catalogMessage + " " + playerMessage;

    // The save can be ahead of the test clock, for instance after the stored offset was lost. With
    // a clock at 10:00 and a player last seen at 12:00, the shift is +2 h. Without it the game
    // would stay frozen until the clock caught up.
    if (_game->IsClockBehind(*_player)) {
        ShiftClock(_player->LastSeenUtc() - _clock.UtcNow());
        _message += " Horloge de test recalée sur la sauvegarde.";
    }
}

void ZimbryPrototype::OnDestroy() { _overlay.reset(); }

void ZimbryPrototype::OnApplicationPause(bool paused) {
    // Only the move to the background saves; coming back does nothing.
    if (paused) SaveLogged("mise en arrière-plan");
}

void ZimbryPrototype::OnApplicationQuit() {
    // SaveLogged does not let a failed save throw, so the overlay below is released even then.
    SaveLogged("fermeture");
    // Nothing is drawn after quitting, and the renderer may be gone before the scene is.
    _overlay.reset();
}

// ---- catalog, player and save file ----

CardCatalog ZimbryPrototype::LoadCatalog(std::string& message) {
    const std::vector<Platform::TextAsset> assets = Platform::Resources::TextAssets(CatalogFolder);
    if (assets.empty()) {
        message = "Aucun lot de cartes dans Resources/Cartes : catalogue provisoire.";
        // The sample catalog keeps the prototype usable without any card files: the engine needs a
        // catalog to be built at all.
        return SampleCatalog::Create(1);
    }
    std::vector<std::string> lots;
    lots.reserve(assets.size());
    // A byte order mark is an encoding prefix, not part of the JSON text, so it is removed before
    // parsing.
    for (const Platform::TextAsset& asset : assets) lots.push_back(WithoutByteOrderMark(asset.text));
    // Declared outside the try so that both handlers feed the same log line, message and fallback
    // below.
    std::string failure;
    try {
        // All lots go through one call, so a single invalid lot rejects the whole set: the sample
        // catalog then replaces every card, including those of valid lots. Only the two exception
        // types below are turned into that fallback; others leave this method.
        CardCatalog catalog = CatalogJson::Load(lots);
        message = Format("{0} cartes et {1} séries chargées ({2} lot(s)).", catalog.All().size(), catalog.Series().size(),
                         assets.size());
        return catalog;
    } catch (const FormatError& e) {
        failure = e.what();
    } catch (const InvalidArgumentError& e) {
        failure = e.WithParameter();
    }
    Log::Error("Lots de cartes invalides : " + failure);
    message = "Lots de cartes invalides (" + failure + ") : catalogue provisoire.";
    return SampleCatalog::Create(1);
}

std::string ZimbryPrototype::SavePath() const { return App::GameSession::SavePath(); }

// Returns a player in each handled case: a new one when there is no file, the saved one when it
// loads, and a new one when the file is unreadable. It needs _game, and writes nothing over the
// save file itself.
std::unique_ptr<PlayerState> ZimbryPrototype::LoadPlayer(std::string& message) {
    const auto newPlayer = [this] { return std::make_unique<PlayerState>(_game->NewPlayer()); };
    const std::string path = SavePath();
    if (!Files::Exists(path)) {
        message = "Nouvelle partie.";
        return newPlayer();
    }
    std::string failure;
    try {
        auto player = std::make_unique<PlayerState>(SaveGame::Load(WithoutByteOrderMark(Files::ReadAllText(path))));
        message = "Partie reprise.";
        return player;
    } catch (const FormatError& e) {
        failure = e.what();
    } catch (const IoError& e) {
        failure = e.what();
    }
    // The suffix is fixed, so a save "x" is copied to "x.abimee" and later unreadable saves use
    // that same name.
    const std::string copy = path + ".abimee";
    try {
        Files::Copy(path, copy, true, _disk);
        Log::Error("Sauvegarde illisible, copiée dans " + copy + " : " + failure);
        message = "Sauvegarde illisible (copiée à côté) : nouvelle partie.";
    } catch (const IoError& e) {
        // Without a copy the file is the only record of that progress: it is left in place and
        // nothing writes over it.
        _keepUnreadable = true;
        Log::Error("Sauvegarde illisible laissée en place, la partie ne sera pas enregistrée (copie dans " + copy +
                   " impossible : " + e.what() + ") : " + failure);
        message = "Sauvegarde illisible (copie impossible) : nouvelle partie non enregistrée.";
    }
    // This new player exists only in memory until the next Save. That save replaces the unreadable
    // file if the copy succeeded, and is refused if it did not.
    return newPlayer();
}

void ZimbryPrototype::Save() {
    const std::string path = SavePath();
    // The refusal comes before any disk work, so the unreadable file is not touched. It is thrown
    // rather than ignored so that callers learn the progress was not kept.
    if (_keepUnreadable)
        throw IoError("Partie non enregistrée : " + path + " garde une sauvegarde illisible qui n'a pu être copiée.");
    Platform::DataFolder::Ensure(_disk);
    // The temporary name lies in the same folder as the save, so both are on one file system, as
    // an atomic replacement requires.
    Files::WriteAllTextAtomic(path, SaveGame::Save(*_player), path + ".tmp", _disk);
}

// Used where an exception would break a frame or a lifecycle callback. It also catches the refusal
// thrown for an unreadable save, which is therefore logged again at each attempt.
void ZimbryPrototype::SaveLogged(const char* when) {
    try {
        Save();
    } catch (const std::exception& e) {
        Log::Error(std::string("Sauvegarde impossible (") + when + ") : " + e.what());
    }
}

// ---- the frame ----

void ZimbryPrototype::BuildStyles() {
    // OnGui calls this on every pass, so the flag keeps the styles from being rebuilt each time.
    // They are copies of the skin's styles: changing sizes here leaves the default skin as it was.
    if (_stylesBuilt) return;
    _stylesBuilt = true;
    const Platform::GuiSkin& skin = Platform::GuiSkin::Default();
    _title = skin.label;
    _title.fontSize = 30;
    _title.fontStyle = Platform::FontStyle::Bold;
    _label = skin.label;
    _label.fontSize = 20;
    _label.wordWrap = true;
    _small = skin.label;
    _small.fontSize = 16;
    _small.wordWrap = true;
    _button = skin.button;
    _button.fontSize = 20;
    _cardName = skin.label;
    _cardName.fontSize = 18;
    _cardName.fontStyle = Platform::FontStyle::Bold;
    _cardName.wordWrap = true;
    _cardName.alignment = Platform::TextAnchor::MiddleCenter;
}

void ZimbryPrototype::OnGui(ImmediateGui& gui) {
    if (!_game) return;
    BuildStyles();
    // Runs before anything reads the player, so the status lines and the buttons of this pass work
    // from the same refreshed state.
    _game->Refresh(*_player);
    const float screenWidth = static_cast<float>(gui.ScreenWidth()), screenHeight = static_cast<float>(gui.ScreenHeight());
    // Drawn before the matrix is set, so this rect is in screen units and covers the whole window.
    // Other event types, such as clicks, have nothing to paint.
    if (gui.EventType() == GuiEventType::Repaint) DrawBox(gui, {0, 0, screenWidth, screenHeight}, Background, Background, 0);
    const float scale = screenHeight / ReferenceHeight;
    // A window with no height would otherwise lead to a division by zero in the width below.
    if (scale <= 0) return;
    gui.matrix = Platform::Affine::Scale({scale, scale});
    // Height fixes the scale and width follows from it. At 1920 x 1080 the scale is 1080 / 900 =
    // 1.2, and the width is 1920 / 1.2 - 40 = 1560 units. The 40 is the 20-unit margin on both
    // sides; a very narrow window gives 0, not a negative width.
    const float width = std::max(0.0f, screenWidth / scale - 40);
    // 870 is the reference height of 900 less 15 units above and below.
    gui.BeginArea({20, 15, width, 870});
    gui.Label("Zimbry Cards — prototype", _title);
    DrawStatus(gui);
    gui.Space(10);
    DrawActions(gui);
    gui.Space(10);
    gui.Label(_message, _label);
    gui.Space(10);
    _contentWidth = width;
    // DrawActions has already run the view buttons, so a click there selects the view drawn in
    // this same pass.
    switch (_view) {
        case View::Showcase: DrawShowcase(gui); break;
        case View::Card: DrawCard(gui); break;
        case View::Registry: DrawRegistry(gui); break;
        default: DrawPack(gui, width); break;
    }
    gui.EndArea();
}

std::string ZimbryPrototype::EnergyText() {
    if (_unlimitedEnergy) return "illimitée (test)";
    const EnergyWallet& energy = _player->Energy();
    const std::string next =
        energy.Current() < _config.EnergyMax
            ? Format("prochain point dans {0:mm\\:ss}",
                     SaturatingAdd(energy.LastRegenUtc(), _config.EnergyRegenInterval) - _game->Now(*_player))
            : std::string("réserve pleine");
    return Format("{0} / {1} ({2})", energy.Current(), _config.EnergyMax, next);
}

void ZimbryPrototype::DrawStatus(ImmediateGui& gui) {
    const RegistryProgress progress = _game->Progress(*_player);
    gui.Label(Format("Énergie : {0}   ·   Registre : {1} / {2} ({3:P0})   ·   ", EnergyText(), progress.CardsOwned(),
                     progress.CardsTotal(), progress.Cards()) +
                  Format("Avec les variantes : {0:P0}", progress.WithBadges()),
              _label);

    const DailyCounters& daily = _player->Daily();
    // The daily limit is optional. With a limit of 5 and 2 ads watched the line shows 3 remaining;
    // with no limit there is nothing to subtract from, so it shows the 2 watched.
    const std::string ads = _config.RewardedAdsPerDay
                                ? Format("Pubs restantes : {0}", *_config.RewardedAdsPerDay - daily.RewardedAdsWatched())
                                : Format("Pubs vues aujourd'hui : {0}", daily.RewardedAdsWatched());
    int duplicates = 0;
    // The engine counts duplicates one rarity at a time, so the total is summed here.
    for (Rarity rarity : AllRarities) duplicates += _game->RecyclableDuplicates(*_player, rarity);
    gui.Label(Format("Paquets ouverts : {0}   ·   Pitié : {1} / {2}   ·   {3}   ·   ", _player->PacksOpened(),
                     _player->PacksSinceLegendary(), _config.PityThreshold, ads) +
                  Format("Énergie des mini-jeux aujourd'hui : {0}   ·   ", daily.MiniGameEnergy()) +
                  Format("Recyclage : {0} énergie   ·   Doublons : {1}", _game->RecycleAllValue(*_player), duplicates),
              _small);

    const Duration untilReset = _game->NextDailyReset(*_player) - _game->Now(*_player);
    // Integer division drops what is left over: 5 h 7 min 40 s gives 5 hours, then 307 total
    // minutes % 60 = 7, shown as "5 h 07".
    gui.Label(Format("Remise à zéro des plafonds du jour dans {0} h {1:00} (cycle de 24 h depuis le premier lancement)",
                     untilReset.ticks / Duration::TicksPerHour, untilReset.ticks / Duration::TicksPerMinute % 60),
              _small);
    if (_game->IsClockBehind(*_player))
        gui.Label("L'heure du téléphone a reculé : le jeu est figé jusqu'à ce qu'elle rattrape l'heure déjà vue.", _small);
    if (_game->IsQuickRevealActive(*_player))
        gui.Label(Format("Révélation rapide active : encore {0:mm\\:ss}", _game->QuickRevealRemaining(*_player)), _small);
}

void ZimbryPrototype::DrawActions(ImmediateGui& gui) {
    // The clicked action runs once both rows are laid out, so no row changes under the pointer.
    Action chosen = nullptr;
    // A copy, read once: an action that starts or ends a mini-game does not change this pass's
    // rows, and the mini-game row appears or goes on the next pass.
    const std::optional<MiniGame> pending = _player->PendingMiniGame();
    const Platform::GuiSize row{.height = 50};

    gui.BeginHorizontal();
    // Applies to both pack buttons: no pack can be opened until the surprise mini-game is played
    // or skipped.
    gui.enabled = !pending;
    if (gui.Button(Format("Ouvrir un paquet ({0})", _config.PackCost), _button, row)) chosen = &ZimbryPrototype::OpenPack;
    if (_player->BonusPacks() > 0 && gui.Button(Format("Paquet bonus ({0})", _player->BonusPacks()), _button, row))
        chosen = &ZimbryPrototype::OpenBonusPack;
    gui.enabled = _game->CanWatchRewardedAd(*_player);
    if (gui.Button(Format("Pub récompensée (+{0})", _config.RewardedAdEnergy), _button, row))
        chosen = &ZimbryPrototype::WatchAd;
    gui.enabled = _game->CanWatchQuickRevealAd(*_player);
    if (gui.Button(Format("Pub : glisser {0:0} min", _config.QuickRevealDuration.TotalMinutes()), _button, row))
        chosen = &ZimbryPrototype::WatchQuickRevealAd;
    // The flag stays as last set, so it is restored here; otherwise the recycling button and every
    // later row would follow the ad's availability.
    gui.enabled = true;
    if (gui.Button("Recycler les doublons", _button, row)) chosen = &ZimbryPrototype::RecycleAll;
    if (gui.Button("Alchimie", _button, row)) chosen = &ZimbryPrototype::Alchemy;
    gui.EndHorizontal();

    if (pending) {
        gui.Space(6);
        gui.BeginHorizontal();
        // Find gives a null pointer when the game has no configured range, and the label then
        // shows 0 to 0.
        const IntRange* rewards = _config.MiniGameRewards.Find(*pending);
        gui.Label(Format("Mini-jeu surprise : {0} ! ({1} à {2} énergie selon le score)", MiniGameNames(*pending),
                         rewards ? rewards->Min : 0, rewards ? rewards->Max : 0),
                  _label);
        if (gui.Button("Jouer (score simulé)", _button, {.width = 260, .height = 40})) chosen = &ZimbryPrototype::PlayMiniGame;
        if (gui.Button("Passer", _button, {.width = 140, .height = 40})) chosen = &ZimbryPrototype::SkipMiniGame;
        gui.EndHorizontal();
    }

    if (chosen) {
        (this->*chosen)();
        SaveLogged("action");
    }
    DrawViewRow(gui);
    DrawTestRow(gui);
}

void ZimbryPrototype::DrawViewRow(ImmediateGui& gui) {
    // Each toggle shows the view as it stands after the ones before it: a click switches to its
    // view, and "Registre" leaves an open card view as it is.
    const Platform::GuiSize row{.height = 40};
    gui.BeginHorizontal();
    // A toggle returns its state after the event, so clicking the active one returns false and
    // changes nothing: one view stays selected.
    if (gui.Toggle(_view == View::Pack, "Paquet", _button, row)) _view = View::Pack;
    // In the card view this toggle is drawn on and returns true without a click. The last test
    // keeps that from sending the user back to the registry on every pass.
    if (gui.Toggle(_view == View::Registry || _view == View::Card, "Registre", _button, row) && _view != View::Card)
        _view = View::Registry;
    if (gui.Toggle(_view == View::Showcase, "Vitrine", _button, row)) _view = View::Showcase;
    gui.EndHorizontal();
}

void ZimbryPrototype::DrawTestRow(ImmediateGui& gui) {
    const Platform::GuiSize row{.height = 40};
    gui.BeginHorizontal();
    if (gui.Button(_unlimitedEnergy ? "Énergie illimitée : OUI" : "Énergie illimitée : non", _button, row)) {
        // The flag flips before the message is chosen, so the message describes the new state; the
        // button text above was built from the old one and changes on the next pass.
        _unlimitedEnergy = !_unlimitedEnergy;
        _message = _unlimitedEnergy ? "Énergie illimitée (test) : les paquets ne coûtent plus rien." : "Énergie normale.";
    }
    if (gui.Button("Avancer de 1 h (test)", _button, row)) {
        ShiftClock(Duration::FromHours(1));
        _message = "Une heure passe…";
    }
    if (gui.Button("Avancer de 1 jour (test)", _button, row)) {
        ShiftClock(Duration::FromDays(1));
        _message = "Un jour passe : plafonds du jour remis à zéro.";
    }
    if (gui.Button("Recommencer", _button, row)) ResetGame();
    gui.EndHorizontal();
}

}  // namespace ZimbryCards::Prototype
