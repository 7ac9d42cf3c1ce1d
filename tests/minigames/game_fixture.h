#pragma once
// One mini-game alone on a 1080 x 1920 canvas: its area in the middle, frames of 1/64 s so played
// time adds up exactly, taps at area points through the real pointer input, the French culture,
// a scripted random source and a record of the sounds raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/format.h"
#include "minigames/mini_game_base.h"
#include "platform/ui/text.h"
#include "support/scripted_random.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::MiniGames::Testing {

using namespace App::Testing;
using ZimbryCards::Testing::ScriptedRandom;

class GameFixture : public UiFixture {
protected:
    static constexpr double Dt = 1.0 / 64;

    void SetUp() override {
        UiFixture::SetUp();
        culture = Core::Culture::Current();
        Core::Culture::SetCurrent(Core::Culture::French());
        MiniGameBase::UseRandomSource(&random);
        GameEvents::MiniGameSound.Subscribe([this](const std::string& name) { sounds.push_back(name); });
    }
    void TearDown() override {
        MiniGameBase::UseRandomSource(nullptr);
        Core::Culture::SetCurrent(culture);
        UiFixture::TearDown();
        if (allDrawsMade) {
            EXPECT_TRUE(random.Done()) << random.Left() << " scripted draws left";
        }
    }

    // Builds the game on a new area; with start, one frame passes and the loop starts, so its
    // first step is one frame long.
    template <class G>
    G& Make(bool start = true) {
        Node& node = Ui::At(Ui::Node("Zone de jeu", *canvas), {0.5f, 0.5f}, {0, 0}, MiniGameBase::AreaSize);
        G& made = node.Add<G>();
        made.Init(node);
        area = node.Ref();
        game = &made;
        if (start) Start();
        return made;
    }
    void Start() {
        host.Step(Dt);
        ZimbryApp::Run(game->Play(), area);
    }
    void Frame(double dt = Dt) { host.Step(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the game has played at least that long, or has stopped.
    void PlayUntil(float seconds) {
        while (game->Running() && game->Elapsed() < seconds - 1e-4f) Frame();
    }
    void PlayOut() {
        while (game->Running()) Frame();
    }
    // A press and release at that area point; the game sees it before its next step.
    void TapArea(Vec2 local) {
        const Vec2 p = area->Transform().TransformPoint(local);
        host.PointerDown(p);
        host.PointerUp(p);
        Frame();
    }
    void Tap() { TapArea({0, 0}); }

    // Labels of the area of that font size, in sibling order.
    std::vector<std::string> Labels(int fontSize) const {
        std::vector<std::string> out;
        for (const Node* child : area->Children())
            if (const auto* text = child->Get<Text>(); text && text->FontSize() == fontSize) out.push_back(text->GetText());
        return out;
    }
    // The counter line every game has.
    std::string Counter() const {
        const auto labels = Labels(40);
        return labels.empty() ? "" : labels.front();
    }
    // The big feedback word.
    Text& Word() const {
        for (const Node* child : area->Children())
            if (auto* text = child->Get<Text>(); text && text->FontSize() == 72) return *text;
        throw std::runtime_error("no feedback word");
    }
    int Count(const std::string& sound) const {
        int n = 0;
        for (const auto& s : sounds) n += s == sound;
        return n;
    }
    Node& Child(const std::string& name) const { return *area->Find(name); }

    Core::Culture culture;
    ScriptedRandom random;
    // Every scripted draw must have been made by the end of the test.
    bool allDrawsMade = true;
    std::vector<std::string> sounds;
    NodeRef area;
    MiniGameBase* game = nullptr;
};

}  // namespace ZimbryCards::App::MiniGames::Testing
