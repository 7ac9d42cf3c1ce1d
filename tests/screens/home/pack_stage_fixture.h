#pragma once
// The pack stage on a headless screen, inside the home screen's centre band, with packs made from
// a small catalog, the hub's pack events recorded with their times, and helpers to tap, drag and
// wait on the stage.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/game_events.h"
#include "cards/card_fixture.h"
#include "core/pack_result.h"
#include "platform/system/random.h"
#include "screens/home/pack_area.h"
#include "support/test_catalog.h"

namespace ZimbryCards::App::Testing {

using Core::PackResult;
using Core::PulledCard;
using Core::Rarity;
using Core::Variant;

class PackStageTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        Platform::Random::Seed(17);
        BuildStage();
        RecordHub();
    }
    void TearDown() override {
        CardFixture::TearDown();
        Platform::Random::Reset();
    }

    // The stage under a band like the home screen's centre (insets 30, 600, 30, 500).
    void BuildStage() {
        Node& centre = Ui::Stretch(Ui::Node("Centre", *canvas), 30, 600, 30, 500);
        stage = &PackArea::Create(centre, [this] { return quickReveal; });
        stage->Finished.Subscribe([this](const PackResult& p) {
            finished.push_back(host.Now());
            finishedCards.push_back(p.Cards().size());
        });
        host.Step(1.0 / 60);
    }

    void RecordHub() {
        GameEvents::PackOpened.Subscribe([this](const PackResult&) { opened.push_back(host.Now()); });
        GameEvents::CardRevealed.Subscribe([this](const PulledCard& p) {
            revealed.push_back(host.Now());
            revealedIds.push_back(p.Card().Id());
        });
        GameEvents::PackFinished.Subscribe([this](const PackResult&) { packFinished.push_back(host.Now()); });
        GameEvents::CardsCollected.Subscribe([this](const PackResult&) { collected.push_back(host.Now()); });
        GameEvents::SheetPackOpened.Subscribe([this](const Variant& v) { sheets.push_back(v); });
    }

    // A pulled card of the catalog: a duplicate unless told otherwise.
    PulledCard Pull(const std::string& id, Variant variant = Variant::Normal, bool newCard = false,
                    bool newVariant = false) const {
        return PulledCard(catalog.Get(id), variant, newCard, newVariant || newCard, Variant::Normal, false);
    }
    static PackResult Pack(std::vector<PulledCard> cards, std::optional<Variant> sheet = std::nullopt) {
        return PackResult(std::move(cards), false, {}, std::nullopt, sheet, 0);
    }
    // n duplicate Common cards without variant.
    PackResult Plain(int n) const {
        std::vector<PulledCard> cards;
        for (int i = 0; i < n; ++i) cards.push_back(Pull("c"));
        return Pack(std::move(cards));
    }

    // Runs frames of dt until the condition holds; the seconds it took, or a failure after limit.
    double RunUntil(const std::function<bool()>& done, double limit = 10, double dt = 1.0 / 120) {
        const double start = host.Now();
        while (!done()) {
            if (host.Now() - start > limit) {
                ADD_FAILURE() << "still waiting after " << limit << " s";
                break;
            }
            host.Step(dt);
        }
        return host.Now() - start;
    }
    // Plays the pack and waits until the last card is dealt.
    void Deal(const PackResult& pack) {
        stage->Play(pack);
        RunUntil([this] { return !stage->IsOpening(); });
        host.Run(0.2);  // the last pop ends
    }
    // Reveals every card and waits for the last flip's end.
    void RevealEverything() {
        for (int i = 0; i < stage->CardCount(); ++i) stage->Reveal(i);
        RunUntil([this] { return stage->IsShowingCards(); });
    }

    Node& CardNode(int i) { return stage->Card(i)->GetNode(); }
    Vec2 CardCentre(int i) { return Centre(CardNode(i)); }
    // A press at from, moves by each step (screen pixels) one frame apart, and a release.
    void Drag(Vec2 from, const std::vector<float>& steps) {
        host.PointerDown(from);
        host.Step(1.0 / 60);
        Vec2 p = from;
        for (float dx : steps) {
            p = p + Vec2{dx, 0};
            host.PointerMove(p);
            host.Step(1.0 / 60);
        }
        host.PointerUp(p);
        host.Step(1.0 / 60);
    }
    int Revealed() const {
        int n = 0;
        for (int i = 0; i < stage->CardCount(); ++i) n += stage->IsRevealed(i);
        return n;
    }
    // Live nodes of that name directly under the stage's content.
    int CountInContent(const std::string& name) const {
        int n = 0;
        for (Node* child : stage->Content()->Children()) n += child->Name() == name && !child->IsDestroyed();
        return n;
    }

    Core::CardCatalog catalog = ZimbryCards::Testing::OnePerRarity();
    PackArea* stage = nullptr;
    bool quickReveal = false;
    std::vector<double> opened, revealed, packFinished, collected, finished;
    std::vector<std::string> revealedIds;
    std::vector<size_t> finishedCards;
    std::vector<Variant> sheets;
};

}  // namespace ZimbryCards::App::Testing
