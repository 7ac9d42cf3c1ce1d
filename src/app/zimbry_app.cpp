/*
 * Runs the application's root component: one instance that owns the session and the canvas its
 * screens are built in. Boot adds it to the host's scene; OnCreate then loads the session, builds
 * the canvas and passes its column and overlay to the welcome or home callback found through
 * Connect. A rebuild destroys that canvas and makes another over the same session, so node
 * references taken earlier go stale. Pausing and quitting both save the session.
 */
#include "app/zimbry_app.h"

#include <exception>
#include <string>

#include "app/adaptive_scaler.h"
#include "app/game_session.h"
#include "app/portrait_column.h"
#include "app/safe_area.h"
#include "audio/placeholder_audio.h"
#include "platform/host/host.h"
#include "platform/input/event_system.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "ui/palettes.h"
#include "ui/popup.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Platform::NodeRef;

// One shared set, created empty on the first call. Callbacks must be filled in before OnCreate
// reads them; an empty one is skipped.
ZimbryApp::Connections& ZimbryApp::Connect() {
    static Connections connections;
    return connections;
}

ZimbryApp& ZimbryApp::Boot(Platform::Host& host, SessionLoader loader) {
    // A second boot returns the living instance and ignores its own loader. An instance that is
    // destroyed or has lost its node counts as none.
    if (_instance && !_instance->IsDestroyed() && _instance->NodeHandle()) return *_instance;
    // Comes before the component is added, because loading the session looks up the save in the
    // data folder.
    Platform::DataFolder::SetApplication(Maker, ObjectName);
    Platform::Scene& scene = host.GetScene();
    // The start-up builds the canvas before the first frame: give it the real screen.
    scene.SetScreen(host.Screen());
    Node& object = scene.CreateNode(ObjectName);
    return object.Add<ZimbryApp>(host, std::move(loader));
}

void ZimbryApp::ResetStatics() { _instance = nullptr; }

ZimbryApp::ZimbryApp(Platform::Host& host, SessionLoader loader) : _host(&host), _loader(std::move(loader)) {
    if (!_loader) _loader = [] { return GameSession::Load(); };
}

// Without an instance, the routine runs on the scene of the guard's node. With neither, it is
// dropped and the returned handle is empty.
Platform::RoutineHandle ZimbryApp::Run(Platform::Routine routine, NodeRef guard) {
    if (_instance) return _instance->StartRoutine(std::move(routine), guard);
    if (Node* node = guard.Get()) return node->GetScene().Routines().Start(std::move(routine), &node->GetScene(), guard);
    Platform::Log::Warning("routine sans application ni nœud : abandonnée");
    return {};
}

Platform::RoutineHandle ZimbryApp::StartLasting(Platform::Routine routine, NodeRef guard) {
    return StartRoutine(std::move(routine), guard);
}

ZimbryApp::Node* ZimbryApp::Canvas() const { return _canvas.Get(); }

void ZimbryApp::OnCreate() {
    // Set first, so that Run and Rebuild already find the application while the session and
    // screens are being created.
    _instance = this;
    _host->SetTargetFrameRate(FrameRate);
    if (_host->IsMobilePlatform()) _host->LockPortrait();
    EnsureEventSystem(GetScene());
    GetNode().Add<PlaceholderAudio>();
    // Must precede the screens: CreateHome dereferences the session.
    _session = _loader();
    Palettes::SetThemedSpritesClearer(&Ui::ClearThemedSprites);
    auto [column, overlay] = BuildCanvas();
    if (!Palettes::Chosen() && Connect().showOnboarding) {
        // The ad service starts only once the player leaves the welcome screen.
        ShowOnboarding(*column, *overlay);
        return;
    }
    if (Connect().initializeAds) Connect().initializeAds(*overlay);
    CreateHome(*column, *overlay);
}

void ZimbryApp::OnDestroy() {
    // An instance destroyed late must not clear the pointer to a newer one.
    if (_instance == this) _instance = nullptr;
}

void ZimbryApp::EnsureEventSystem(Platform::Scene& scene) {
    if (scene.PointerDispatcher()) return;
    scene.CreateNode("EventSystem").Add<Platform::EventSystem>();
}

std::pair<ZimbryApp::Node*, ZimbryApp::Node*> ZimbryApp::BuildCanvas() {
    Node& canvas = GetScene().CreateNode("Interface", &GetNode());
    auto& scaler = canvas.Add<Platform::CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0);
    canvas.Add<AdaptiveScaler>();
    _canvas = canvas.Ref();

    Ui::Img(Ui::Stretch(Ui::Node("Fond", canvas)), nullptr, Ui::Background(), false);
    Platform::Image& motif =
        Ui::Img(Ui::Stretch(Ui::Node("Motif", canvas)), Ui::PatternSprite(), Palettes::Current().Pattern, false);
    motif.SetType(Platform::ImageType::Tiled);

    Node& safe = Ui::Stretch(Ui::Node("Zone sûre", canvas));
    safe.Add<SafeArea>();
    Node& column = Ui::Node("Colonne portrait", safe);
    column.Add<PortraitColumn>();
    // A child of the canvas rather than of the safe area, so windows can cover the full screen,
    // notches included.
    Node& overlay = Ui::Stretch(Ui::Node("Fenêtres", canvas));
    return {&column, &overlay};
}

void ZimbryApp::TearDown() {
    Popup::Reset();
    if (Node* canvas = _canvas.Get()) canvas->Destroy();
    _canvas = {};
}

void ZimbryApp::Rebuild(FollowUp then) {
    ZimbryApp* app = _instance;
    if (!app) return;
    app->TearDown();
    auto [column, overlay] = app->BuildCanvas();
    // The previous overlay went with the old canvas, so the ad service gets the new one before the
    // home screen is built.
    if (Connect().setAdsOverlay) Connect().setAdsOverlay(*overlay);
    app->CreateHome(*column, *overlay);
    // Runs last, with the new nodes and the home screen already in place.
    if (then) then(*column, *overlay, *app->_session);
}

void ZimbryApp::RebuildOnboarding() {
    ZimbryApp* app = _instance;
    if (!app) return;
    app->TearDown();
    auto [column, overlay] = app->BuildCanvas();
    app->ShowOnboarding(*column, *overlay);
}

void ZimbryApp::ShowOnboarding(Node& column, Node& overlay) {
    const auto& show = Connect().showOnboarding;
    if (!show) {
        // No welcome screen yet: the home road stands in, without repointing the ad service.
        CreateHome(column, overlay);
        return;
    }
    show(column, overlay, [] {
        // Leaving the welcome screen replaces its canvas, so ads start on the overlay passed in
        // here, not the captured one. On this path setAdsOverlay is called before initializeAds.
        Rebuild([](Node&, Node& newOverlay, GameSession&) {
            if (Connect().initializeAds) Connect().initializeAds(newOverlay);
        });
    });
}

void ZimbryApp::CreateHome(Node& column, Node& overlay) {
    if (Connect().createHome) Connect().createHome(column, overlay, *_session);
}

void ZimbryApp::SaveLogged(const char* when) {
    // Null until the loader has returned: a pause or quit before that has nothing to save.
    if (!_session) return;
    // A failed save never ends the game: the player stays in memory and the next commit retries.
    try {
        // Save rather than Commit, so no Changed handler runs while the application pauses or
        // closes.
        _session->Save();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Sauvegarde impossible (") + when + ") : " + e.what());
    }
}

void ZimbryApp::OnApplicationPause(bool paused) {
    if (paused) SaveLogged("mise en arrière-plan");
}

// Rebuilds on regained focus only if RefreshFromSystem returns true: home when a palette has been
// chosen, the welcome screen otherwise. Before the canvas exists there is nothing to rebuild.
void ZimbryApp::OnApplicationFocus(bool focused) {
    if (!focused || !_canvas.Get()) return;
    if (!Palettes::RefreshFromSystem()) return;
    if (Palettes::Chosen()) Rebuild();
    else RebuildOnboarding();
}

void ZimbryApp::OnApplicationQuit() {
    SaveLogged("fermeture");
    // Preferences written without a flush (the clock offset a progress reset deletes) reach the
    // disk when the application quits, as they would on the phone.
    try {
        // Reached even when the save failed, since SaveLogged catches standard exceptions itself.
        Platform::Preferences::Store().Flush();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Préférences non enregistrées (fermeture) : ") + e.what());
    }
}

}  // namespace ZimbryCards::App
