#include "minigames/mini_game_host.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "events/game_events.h"
#include "app/game_session.h"
#include "app/zimbry_app.h"
#include "core/base/format.h"
#include "minigames/aura_battle_game.h"
#include "minigames/cushion_fart_game.h"
#include "minigames/fart_jet_game.h"
#include "minigames/flush_game.h"
#include "platform/input/button.h"
#include "platform/scene/node.h"
#include "platform/system/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/ui.h"

namespace ZimbryCards::App::MiniGames {

using Platform::FontStyle;
using Platform::Node;
using Platform::NodeRef;
using Platform::Routine;
using Platform::TextAnchor;

namespace {

// One run, shared by its routine and its skip button.
struct RunRecord {
    uint64_t id = 0;
    Core::MiniGame game = Core::MiniGame::CushionFart;
    GameSession* session = nullptr;
    MiniGameHost::Callback onDone;
    NodeRef view, fill, bonus, big, area;
    bool skipped = false;

    MiniGameBase* Game() const {
        Node* node = area.Get();
        return node ? node->Get<MiniGameBase>() : nullptr;
    }
};

struct HostState {
    bool active = false;
    uint64_t run = 0;      // the run holding the busy flag
    uint64_t lastRun = 0;
    NodeRef view;          // that run's view, empty until it is built
};

HostState& State() {
    static HostState state;
    return state;
}

// Frees the host however a run ends. A run stopped before its end (its view destroyed with the
// canvas, or the application closing) settles nothing: the mini-game stays pending.
class BusyScope {
public:
    explicit BusyScope(uint64_t run) : _run(run) {}
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() {
        if (!_released) Release(true);
    }
    void Release(bool abandoned = false) {
        _released = true;
        HostState& s = State();
        // A later run may hold the flag already.
        if (s.run != _run) return;
        s.active = false;
        s.view = {};
        if (abandoned) Platform::Log::Warning("Mini-jeu interrompu avant sa fin : rien n'est réglé, il reste en attente");
    }

private:
    uint64_t _run;
    bool _released = false;
};

void SetText(const NodeRef& ref, const std::string& text) {
    if (Node* node = ref.Get())
        if (auto* label = node->Get<Platform::Text>()) label->SetText(text);
}

Platform::Text& TopLabel(Node& content, const std::string& text, int size, Platform::Color colour, TextAnchor align,
                         FontStyle style, float offset, float height, float margin) {
    Platform::Text& label = Ui::Label(content, text, size, colour, align, style);
    Ui::Band(label.GetNode(), true, offset, height, margin);
    return label;
}

void Slide(const RunRecord& run, float x, float alpha) {
    Node* view = run.view.Get();
    if (!view) return;
    view->Transform().SetAnchoredPosition({x, 0});
    if (auto* group = view->Get<Platform::CanvasGroup>()) group->SetAlpha(alpha);
}

void ShowProgress(const RunRecord& run, const MiniGameBase& game) {
    if (Node* fill = run.fill.Get())
        if (auto* image = fill->Get<Platform::Image>())
            image->SetFillAmount(game.Duration() > 0 ? game.Remaining() / game.Duration() : 0);
    const int energy = game.ActionEnergy();
    SetText(run.bonus, energy > 0 ? Core::Format("Bonus : +{0} énergie", energy) : std::string());
}

void BuildView(const std::shared_ptr<RunRecord>& run, Node& overlay) {
    Node& view = Ui::Stretch(Ui::Node("Mini-jeu", overlay));
    // Catches every press outside the play area and the skip button.
    Ui::Img(view, nullptr, Ui::Background(), true);
    view.Add<Platform::CanvasGroup>();
    run->view = view.Ref();

    Node& content = Ui::At(Ui::Node("Contenu", view), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    TopLabel(content, Ui::MiniGameName(run->game), 64, Ui::Accent(), TextAnchor::MiddleCenter, FontStyle::Bold, 40, 90,
             0);
    Platform::Text& instruction =
        TopLabel(content, "", 38, Ui::Ink(), TextAnchor::MiddleCenter, FontStyle::Normal, 130, 110, 60);

    Node& bar = Ui::Band(Ui::Node("Temps", content), true, 250, 30, 80);
    Ui::Img(bar, Ui::BoxSprite(), Ui::Panel());
    Node& rest = Ui::Stretch(Ui::Node("Temps restant", bar));
    Platform::Image& fill = Ui::Img(rest, Ui::BoxSprite(), Ui::Accent());
    fill.SetType(Platform::ImageType::Filled);
    fill.SetFillMethod(Platform::FillMethod::Horizontal);
    fill.SetFillOrigin(Platform::FillOrigin::Left);
    fill.SetFillAmount(1);
    run->fill = rest.Ref();

    Node& area = Ui::At(Ui::Node("Zone de jeu", content), {0.5f, 0.5f}, {0, -150}, MiniGameBase::AreaSize);
    MiniGameBase& game = MiniGameHost::Create(run->game, area);
    instruction.SetText(game.Instruction());
    const Core::GameConfig& config = run->session->Game().Config();
    game.SetEnergyPerAction(config.MiniGameEnergyPerAction);
    game.SetActionEnergyMax(config.MiniGameActionEnergyMax);
    run->area = area.Ref();

    run->bonus = TopLabel(content, "", 34, Ui::Accent(), TextAnchor::MiddleLeft, FontStyle::Bold, 280, 60, 80)
                     .NodeHandle();

    run->skipped = false;
    const std::weak_ptr<RunRecord> weak = run;
    Platform::Button& skip = Ui::TextButton(
        content, "Passer", Ui::Panel(),
        [weak] {
            const auto r = weak.lock();
            if (!r) return;
            r->skipped = true;
            if (MiniGameBase* g = r->Game()) g->Abort();
        },
        30, Ui::InkDim());
    Ui::At(skip.GetNode(), {1, 1}, {-110, -300}, {170, 64});

    Platform::Text& big = Ui::Label(content, "", 120, Ui::Ink(), TextAnchor::MiddleCenter, FontStyle::Bold);
    Ui::At(big.GetNode(), {0.5f, 0.5f}, {0, -150}, {1000, 300});
    run->big = big.NodeHandle();
}

// The reward through the rules engine, then the commit; a save that fails is logged and the
// run goes on with the player in memory (the next commit writes it).
void Settle(const RunRecord& run) {
    Core::ZimbryGame& rules = run.session->Game();
    Core::PlayerState& player = run.session->Player();
    if (run.skipped) {
        rules.SkipMiniGame(player);
        SetText(run.big, "Passé");
    } else {
        const MiniGameBase* game = run.Game();
        const int energy = rules.CompleteMiniGame(player, game ? game->Score() : 0, game ? game->GoodActions() : 0);
        GameEvents::RaiseEnergyGained(energy);
        SetText(run.big, Core::Format("+{0} énergie", energy));
    }
    try {
        run.session->Commit();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Sauvegarde impossible (mini-jeu) : ") + e.what());
    }
}

Routine Sequence(std::shared_ptr<RunRecord> run) {
    BusyScope busy(run->id);
    // Named, not temporaries of the co_await: GCC 12 destroys a lambda temporary of a co_await
    // expression twice, which would release the record twice.
    const auto slideIn = [run](float t) { Slide(*run, 1100 - 1100 * std::clamp(Anim::EaseOut(t), 0.0f, 1.0f), t); };
    const auto slideOut = [run](float t) { Slide(*run, -1100 * std::min(t * t, 1.0f), 1 - t); };

    co_await Anim::Over(0.25f, slideIn);

    SetText(run->big, "Prêt ?");
    MiniGameBase::Sound("pret");
    if (Node* big = run->big.Get())
        co_await Anim::Scale(*big, {0.6f, 0.6f, 0.6f}, Platform::Vec3::One(), 0.3f, Anim::EaseOutBack);
    co_await Platform::WaitRealtime(0.6);
    SetText(run->big, "");

    // Skipped during the count-in: no step of the game ever runs.
    if (!run->skipped) {
        if (MiniGameBase* game = run->Game()) {
            ZimbryApp::Run(game->Play(), run->area);
            // The bar and the bonus keep the values of the game's last step.
            for (;;) {
                game = run->Game();
                if (!game) break;
                ShowProgress(*run, *game);
                if (!game->Running()) break;
                co_await Platform::NextFrame();
            }
        }
    }

    Settle(*run);
    if (Node* big = run->big.Get()) {
        big->Get<Platform::Text>()->SetColor(Ui::Accent());
        co_await Anim::Scale(*big, {0.5f, 0.5f, 0.5f}, Platform::Vec3::One(), 0.35f, Anim::EaseOutBack);
    }
    // A skip pressed during the result's pop still shortens this wait.
    co_await Platform::WaitRealtime(run->skipped ? 0.4 : 1.1);
    co_await Anim::Over(0.25f, slideOut);

    if (Node* view = run->view.Get()) view->Destroy();
    busy.Release();
    // onDone may start the next run.
    const MiniGameHost::Callback onDone = std::move(run->onDone);
    if (onDone) onDone();
}

}  // namespace

bool MiniGameHost::IsActive() {
    const HostState& s = State();
    return s.active && (s.view.IsEmpty() || s.view.Get());
}

void MiniGameHost::Play(Node& overlay, GameSession& session, Core::MiniGame game, Callback onDone) {
    if (IsActive()) return;
    if (overlay.IsDestroyed()) {
        Platform::Log::Warning("Mini-jeu abandonné : son calque n'existe plus");
        return;
    }
    HostState& s = State();
    auto run = std::make_shared<RunRecord>();
    run->id = ++s.lastRun;
    run->game = game;
    run->session = &session;
    run->onDone = std::move(onDone);
    s.active = true;
    s.run = run->id;
    s.view = {};

    GameEvents::RaiseMiniGameOffered(game);
    BuildView(run, overlay);
    s.view = run->view;
    const NodeRef view = run->view;
    ZimbryApp::Run(Sequence(std::move(run)), view);
}

MiniGameBase& MiniGameHost::Create(Core::MiniGame game, Node& area) {
    MiniGameBase* made = nullptr;
    switch (game) {
        case Core::MiniGame::Flush: made = &area.Add<FlushGame>(); break;
        case Core::MiniGame::FartJet: made = &area.Add<FartJetGame>(); break;
        case Core::MiniGame::AuraBattle: made = &area.Add<AuraBattleGame>(); break;
        default: made = &area.Add<CushionFartGame>(); break;
    }
    made->Init(area);
    return *made;
}

void MiniGameHost::ResetStatics() {
    HostState& s = State();
    // Run numbers keep counting, so a run stopped later never frees a newer one.
    s.active = false;
    s.run = 0;
    s.view = {};
    MiniGameBase::UseRandomSource(nullptr);
}

}  // namespace ZimbryCards::App::MiniGames
