#include "minigames/fart_jet_game.h"

#include <algorithm>
#include <cmath>

#include "core/base/format.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/ui.h"

namespace ZimbryCards::App::MiniGames {

namespace {

// Half the gap less half the player: the player is wholly inside the gap within this distance.
constexpr float GapClearance = FartJetGame::Gap / 2 - FartJetGame::PlayerSize / 2;
// The player's y range inside the field.
constexpr float Ceiling = FartJetGame::Top - FartJetGame::PlayerSize / 2;
// Horizontal overlap of a column and the player.
constexpr float Overlap = (FartJetGame::ColumnWidth + FartJetGame::PlayerSize) / 2;
// The player's left edge.
constexpr float PlayerLeft = FartJetGame::PlayerX - FartJetGame::PlayerSize / 2;
// Columns are drawn only while their centre is this close to the middle.
constexpr float Visible = 560;

void SetColour(const Platform::NodeRef& ref, Platform::Color colour) {
    if (Platform::Node* node = ref.Get())
        if (auto* image = node->Get<Platform::Image>()) image->SetColor(colour);
}

}  // namespace

void FartJetGame::Build() {
    // Columns show from 60 units beyond the field's edges: they slide in and out at the edge of the
    // sky instead of drawing over the page around it.
    Area().Add<Platform::Mask>();
    Ui::Img(Place("Ciel", {0, 0}, AreaSize), Ui::BoxSprite(), Ui::Panel());
    Node& player = Place("Péteur", {PlayerX, 0}, {PlayerSize, PlayerSize});
    Ui::Img(player, Ui::BoxSprite(), Ui::Accent());
    _player = player.Ref();
    _counter = AreaLabel(40, Ui::InkDim(), {0, -600}, {800, 60}).NodeHandle();
}

void FartJetGame::Tick(float dt) {
    _vy += Gravity * dt;
    _y = std::clamp(_y + _vy * dt, -Ceiling, Ceiling);
    if ((_y <= -Ceiling && _vy < 0) || (_y >= Ceiling && _vy > 0)) _vy = 0;
    if (Node* player = _player.Get()) {
        player->Transform().SetAnchoredPosition({PlayerX, _y});
        // Nose up while rising.
        player->SetLocalRotation(std::clamp(_vy * 0.03f, -30.0f, 30.0f));
    }

    _nextSpawn -= dt;
    if (_nextSpawn <= 0 && Elapsed() < Duration() - 2) {
        Spawn();
        _nextSpawn = SpawnEvery;
    }

    for (Column& column : _columns) {
        column.X -= Speed * dt;
        Layout(column);
        if (!column.Hit && std::fabs(column.X - PlayerX) < Overlap && std::fabs(_y - column.GapCenter) >= GapClearance) {
            column.Hit = true;
            _flash = 0.3f;
            Feedback("Aïe !", Ui::Danger);
            Sound("rate");
        }
        if (!column.Judged && column.X + ColumnWidth / 2 < PlayerLeft) {
            column.Judged = true;
            _judged += 1;
            if (!column.Hit) {
                _clean += 1;
                Reward(1);
                Feedback("Passé !", Ui::Accent());
            }
        }
    }

    _flash = std::max(0.0f, _flash - dt);
    SetColour(_player, _flash > 0 ? Ui::Danger : Ui::Accent());
    SetLabel(_counter, Core::Format("Colonnes passées : {0} / {1}", _clean, _judged));
}

void FartJetGame::Spawn() {
    Column column;
    column.X = 620;
    column.GapCenter = RandomRange(-380.0f, 380.0f);
    Node& upper = Ui::Node("Colonne haute", Area());
    Ui::Img(upper, Ui::BoxSprite(), Ui::Hex(0x4FA35A));
    Node& lower = Ui::Node("Colonne basse", Area());
    Ui::Img(lower, Ui::BoxSprite(), Ui::Hex(0x4FA35A));
    // Just above the sky, below the player and everything else.
    upper.SetSiblingIndex(1);
    lower.SetSiblingIndex(1);
    column.Upper = upper.Ref();
    column.Lower = lower.Ref();
    Layout(column);
    _columns.push_back(column);
}

void FartJetGame::Layout(const Column& column) {
    const bool shown = column.X > -Visible && column.X < Visible;
    const float gapTop = column.GapCenter + Gap / 2, gapBottom = column.GapCenter - Gap / 2;
    if (Node* upper = column.Upper.Get()) {
        Ui::At(*upper, {0.5f, 0.5f}, {column.X, (gapTop + Top) / 2}, {ColumnWidth, Top - gapTop});
        upper->SetActive(shown);
    }
    if (Node* lower = column.Lower.Get()) {
        Ui::At(*lower, {0.5f, 0.5f}, {column.X, (gapBottom + Bottom) / 2}, {ColumnWidth, gapBottom - Bottom});
        lower->SetActive(shown);
    }
}

void FartJetGame::OnTap(Vec2) {
    _vy = Puff;
    Sound("propulsion");
    Node& cloud = Place("Prout", {-360, _y - 40}, {70, 70});
    Ui::Img(cloud, Ui::CircleSprite(), Ui::Hex(0xA6C26A));
    StartRoutine(PuffCloud(cloud.Ref()));
}

Platform::Routine FartJetGame::PuffCloud(Platform::NodeRef cloud) {
    Node* node = cloud.Get();
    if (!node) co_return;
    const Vec2 start = node->Transform().AnchoredPosition();
    const auto* image = node->Get<Platform::Image>();
    const Platform::Color colour = image ? image->GetColor() : Platform::Color::White();
    // Named before the await: GCC 12 destroys a temporary there twice.
    const auto drift = [cloud, start, colour](float t) {
        Node* n = cloud.Get();
        if (!n) return;
        n->Transform().SetAnchoredPosition(start + Vec2{-120, -40} * t);
        n->SetLocalScale({1 + t, 1 + t, 1 + t});
        if (auto* img = n->Get<Platform::Image>()) img->SetColor({colour.r, colour.g, colour.b, 1 - t});
    };
    co_await Anim::Over(0.45f, drift);
    if (Node* n = cloud.Get()) n->Destroy();
}

double FartJetGame::ComputeScore() {
    return _judged > 0 ? static_cast<double>(_clean) / _judged : 0.5;
}

}  // namespace ZimbryCards::App::MiniGames
