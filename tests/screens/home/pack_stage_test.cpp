// The pack stage from idle to the last reveal: placement, fitting, the idle pack, the opening and
// dealing, the reveal and its effects, the sheet announcement, and restarts mid-way.
#include <cmath>
#include <numbers>

#include "screens/home/pack_stage_fixture.h"
#include "ui/palettes.h"

namespace ZimbryCards::App::Testing {
namespace {

TEST(PackStageRules, SlotPositionsForOneToEightCards) {
    // Up to three cards in one row at the top-row height; from four on the top row takes
    // (n + 1) / 2. From seven cards the outer columns (x = +-486, edges at +-636) reach past the
    // 948-wide reference box the fitting measures, so such packs overflow the stage; the rule
    // is kept as it stands since every shipped pack has five cards.
    const struct {
        int n;
        std::vector<Vec2> slots;
    } cases[] = {
        {1, {{0, 242}}},
        {2, {{-162, 242}, {162, 242}}},
        {3, {{-324, 242}, {0, 242}, {324, 242}}},
        {4, {{-162, 242}, {162, 242}, {-162, -202}, {162, -202}}},
        {5, {{-324, 242}, {0, 242}, {324, 242}, {-162, -202}, {162, -202}}},
        {6, {{-324, 242}, {0, 242}, {324, 242}, {-324, -202}, {0, -202}, {324, -202}}},
        {7, {{-486, 242}, {-162, 242}, {162, 242}, {486, 242}, {-324, -202}, {0, -202}, {324, -202}}},
        {8,
         {{-486, 242}, {-162, 242}, {162, 242}, {486, 242}, {-486, -202}, {-162, -202}, {162, -202}, {486, -202}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        for (int i = 0; i < c.n; ++i) {
            const Vec2 p = PackArea::SlotPosition(i, c.n);
            EXPECT_FLOAT_EQ(p.x, c.slots[static_cast<size_t>(i)].x) << i;
            EXPECT_FLOAT_EQ(p.y, c.slots[static_cast<size_t>(i)].y) << i;
        }
    }
}

TEST(PackStageRules, FittingScale) {
    const struct {
        Vec2 stage;
        float scale;
    } cases[] = {
        {{600, 2000}, 600.0f / 948},    // width-bound
        {{1020, 820}, 760.0f / 944},    // height-bound after the 60-unit hint strip
        {{2000, 2000}, 1},              // never grows
        {{100, 100}, 0.3f},             // never below 0.3
        {{948, 1004}, 1},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PackArea::FitScale(c.stage), c.scale) << c.stage.x << "x" << c.stage.y;
}

TEST(PackStageRules, IdleShineSweepsInEightUnitStepsAndRests) {
    const struct {
        float t, x;
    } cases[] = {
        {0, -320}, {0.3f, -160}, {0.6f, 0}, {1.2f, 320}, {2.0f, 320}, {2.8f, -320}, {3.4f, 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PackArea::ShineX(c.t), c.x) << c.t;
    // Every position is a whole step.
    for (float t = 0; t < 3; t += 0.013f) EXPECT_FLOAT_EQ(std::fmod(PackArea::ShineX(t), 8.0f), 0.0f) << t;
    EXPECT_FLOAT_EQ(PackArea::BobY(0), 40);
    EXPECT_NEAR(PackArea::BobY(std::numbers::pi_v<float> / 4), 50, 1e-4);
}

TEST(PackStageRules, SheetAnnouncesOneFinish) {
    const struct {
        Variant sheet, featured;
        const char* plural;
    } cases[] = {
        {Variant::Shiny | Variant::Glitched, Variant::Glitched, "glitchées"},
        {Variant::Shiny | Variant::Golden, Variant::Golden, "dorées"},
        {Variant::Golden | Variant::Glitched, Variant::Golden, "dorées"},
        {Variant::Glitched, Variant::Glitched, "glitchées"},
        {Variant::Shiny, Variant::Normal, "normales"},
        {Variant::Holo, Variant::Holo, "holo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PackArea::FeaturedVariant(c.sheet), c.featured) << Core::ToInt(c.sheet);
        EXPECT_EQ(Ui::VariantPlural(PackArea::FeaturedVariant(c.sheet)), c.plural) << Core::ToInt(c.sheet);
    }
}

TEST_F(PackStageTest, BuildsTheIdlePackThatBobsAndCatchesTaps) {
    Node& root = Find("Centre/Zone du paquet");
    EXPECT_EQ(&root, &stage->GetNode());
    EXPECT_TRUE(stage->IsIdle());
    EXPECT_FALSE(stage->IsOpening() || stage->IsRevealing() || stage->IsShowingCards() || stage->IsCollecting());
    EXPECT_EQ(stage->Hint(), PackArea::IdleHint);
    EXPECT_NE(root.Find("Contenu/Paquet/Remplissage/Médaillon/Mascotte"), nullptr);
    EXPECT_NE(root.Find("Contenu/Paquet/Remplissage/Reflet"), nullptr);
    // The centre band is 1020 x 820: the content is fitted by height.
    EXPECT_FLOAT_EQ(stage->Content()->LocalScale().x, 760.0f / 944);

    // The mascot shows only once a picture is set.
    auto* mascot = root.Find("Contenu/Paquet/Remplissage/Médaillon/Mascotte")->Get<Image>();
    EXPECT_FALSE(mascot->Enabled());
    stage->SetMascot(Ui::BoxSprite());
    EXPECT_TRUE(mascot->Enabled());
    stage->SetMascot(nullptr);
    EXPECT_FALSE(mascot->Enabled());

    // The bob and the shine move with time.
    host.Run(0.6);
    Node& shine = *root.Find("Contenu/Paquet/Remplissage/Reflet");
    EXPECT_NEAR(shine.Transform().AnchoredPosition().x, 0, 8.5);
    EXPECT_GT(stage->PackNode()->Transform().AnchoredPosition().y, 45);

    int taps = 0;
    stage->PackTapped.Subscribe([&] { ++taps; });
    Tap(*stage->PackNode());
    EXPECT_EQ(taps, 1);
}

TEST_F(PackStageTest, FittingFollowsTheStageSize) {
    Node& centre = Find("Centre");
    Ui::At(centre, {0.5f, 0.5f}, {0, 0}, {600, 1500});
    host.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(stage->Content()->LocalScale().x, 600.0f / 948);
    Ui::At(centre, {0.5f, 0.5f}, {0, 0}, {100, 100});
    host.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(stage->Content()->LocalScale().y, 0.3f);
}

TEST_F(PackStageTest, OpeningShakesSquashesAndDealsFiveCardsInTwoRows) {
    stage->Play(Plain(5));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(stage->IsOpening());
    EXPECT_FALSE(stage->IsIdle());
    EXPECT_EQ(stage->Hint(), "");
    EXPECT_TRUE(stage->PackNode()->ActiveSelf());

    // Shake 0.2 s and squash 0.08 s before the first card.
    const double dt = 1.0 / 128;
    const double firstCard = RunUntil([this] { return stage->CardCount() > 0; }, 2, dt);
    EXPECT_NEAR(firstCard, 0.28, 0.03);
    EXPECT_FALSE(stage->PackNode()->ActiveSelf());
    EXPECT_TRUE(stage->IsRevealing());  // from the start of the deal
    // The five cards come 0.03 s apart: 0.15 s from the first to the end of the deal.
    const double dealing = RunUntil([this] { return !stage->IsOpening(); }, 2, dt);
    EXPECT_NEAR(dealing, 0.15, 0.02);
    ASSERT_EQ(stage->CardCount(), 5);
    host.Run(0.2);
    for (int i = 0; i < 5; ++i) {
        const Vec2 p = CardNode(i).Transform().AnchoredPosition();
        EXPECT_EQ(p, PackArea::SlotPosition(i, 5)) << i;
        EXPECT_FLOAT_EQ(CardNode(i).LocalScale().x, 1) << i;
        EXPECT_EQ(CardNode(i).Transform().SizeDelta(), PackArea::CardSize);
    }
    EXPECT_EQ(stage->Hint(), PackArea::TapHint);
    EXPECT_TRUE(stage->IsRevealing());
    EXPECT_FALSE(stage->IsShowingCards());
}

TEST_F(PackStageTest, DealtHintTellsOfTheSwipeWhileQuickRevealRuns) {
    quickReveal = true;
    Deal(Plain(3));
    EXPECT_EQ(stage->Hint(), PackArea::SwipeHint);
    ASSERT_EQ(stage->CardCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(CardNode(i).Transform().AnchoredPosition().y, 242);
}

TEST_F(PackStageTest, RevealGuards) {
    // Idle: nothing to reveal.
    stage->Reveal(0);
    host.Run(0.3);
    EXPECT_TRUE(revealed.empty());

    stage->Play(Plain(5));
    RunUntil([this] { return stage->CardCount() == 2; });
    // A face-down card tapped while the others are still dealt does nothing.
    Tap(CardNode(0));
    stage->Reveal(1);
    EXPECT_FALSE(stage->IsRevealed(0) || stage->IsRevealed(1));
    RunUntil([this] { return !stage->IsOpening(); });
    host.Run(0.3);
    EXPECT_TRUE(revealed.empty());

    // Out of range and twice over.
    stage->Reveal(-1);
    stage->Reveal(5);
    stage->Reveal(2);
    stage->Reveal(2);
    host.Run(0.7);
    EXPECT_EQ(revealed.size(), 1u);
    EXPECT_EQ(Revealed(), 1);

    // A tap reveals; a second tap on the same face-up card is no reveal.
    Tap(CardNode(4));
    host.Run(0.5);
    Tap(CardNode(4));
    host.Run(0.5);
    EXPECT_EQ(revealed.size(), 2u);
    EXPECT_TRUE(stage->IsRevealed(4));
    EXPECT_TRUE(packFinished.empty());
}

TEST_F(PackStageTest, RevealEffectsByNoveltyRarityAndVariant) {
    const Color accent = Ui::Accent();
    const struct {
        const char* name;
        PulledCard pull;
        bool settle;
        const char* banner;  // null: no halo, burst or banner
        Color highlight;
    } cases[] = {
        {"common duplicate", Pull("c"), false, nullptr, {}},
        {"epic duplicate", Pull("e"), true, nullptr, {}},
        {"legendary duplicate", Pull("l"), true, nullptr, {}},
        {"common foil duplicate", Pull("c", Variant::Foil), true, nullptr, {}},
        {"common shiny duplicate", Pull("c", Variant::Shiny), true, nullptr, {}},
        {"new common", Pull("c", Variant::Normal, true), true, PackArea::NewCardBanner, accent},
        {"new variant of an owned card", Pull("u", Variant::Holo, false, true), true, PackArea::NewVariantBanner,
         Ui::Gold},
        {"new epic foil", Pull("e", Variant::Foil, true), true, PackArea::NewCardBanner, accent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        revealed.clear();
        Deal(Pack({c.pull}));
        stage->Reveal(0);
        host.Run(0.05);
        EXPECT_TRUE(revealed.empty());  // before mid-flip
        host.Run(0.1);
        ASSERT_EQ(revealed.size(), 1u);  // the face shows at mid-flip
        EXPECT_EQ(revealedIds.back(), c.pull.Card().Id());

        Node& card = CardNode(0);
        Node* banner = card.Find("Bandeau");
        EXPECT_EQ(CountInContent("Halo"), c.banner ? 1 : 0);
        EXPECT_EQ(CountInContent("Éclat"), c.banner ? 16 : 0);
        EXPECT_EQ(banner != nullptr, c.banner != nullptr);
        if (c.banner && banner) {
            EXPECT_EQ(banner->Find("Texte")->Get<Text>()->GetText(), c.banner);
            EXPECT_TRUE(SameColor(banner->Find("Remplissage")->Get<Image>()->GetColor(), c.highlight));
            Node* halo = nullptr;
            for (Node* child : stage->Content()->Children())
                if (child->Name() == "Halo") halo = child;
            ASSERT_NE(halo, nullptr);
            // Just behind its card, card-centred, 1.14 times its size, in the highlight colour.
            EXPECT_EQ(halo->SiblingIndex() + 1, card.SiblingIndex());
            EXPECT_EQ(halo->Transform().AnchoredPosition(), card.Transform().AnchoredPosition());
            EXPECT_NEAR(halo->Transform().SizeDelta().x, 342, 1e-3);
            EXPECT_NEAR(halo->Transform().SizeDelta().y, 478.8, 1e-3);
            const Color h = halo->Get<Image>()->GetColor();
            EXPECT_TRUE(SameColor({h.r, h.g, h.b, 1}, c.highlight));
            EXPECT_GE(h.a, 0.05f - 1e-4f);
            EXPECT_LE(h.a, 0.65f + 1e-4f);
        }
        // The flip ends at 0.24 s; a big moment then settles from 1.18.
        host.Run(0.12);
        if (c.settle)
            EXPECT_GT(card.LocalScale().x, 1.05f);
        else
            EXPECT_FLOAT_EQ(card.LocalScale().x, 1);
        // Bursts remove themselves after 0.6 s.
        host.Run(0.6);
        EXPECT_EQ(CountInContent("Éclat"), 0);
        EXPECT_EQ(packFinished.size(), 1u);
        packFinished.clear();
    }
}

TEST_F(PackStageTest, SheetPackAnnouncementTintsBurstsAndShakesFirst) {
    const Variant sheet = Variant::Shiny | Variant::Golden;
    stage->Play(Pack({Pull("c", sheet), Pull("u", sheet)}, sheet));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0], sheet);  // the full sheet value
    Node* label = stage->Content()->Find("Planche");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Find("Texte")->Get<Text>()->GetText(), "PAQUET DE PLANCHE\nToutes dorées !");
    EXPECT_EQ(label->Transform().AnchoredPosition(), (Vec2{0, 400}));

    // The fill turns gold over 0.3 s, then three bursts of sixteen with a shake each.
    host.Run(0.32);
    auto* fill = stage->PackNode()->Find("Remplissage")->Get<Image>();
    EXPECT_TRUE(SameColor(fill->GetColor(), Ui::Gold));
    EXPECT_EQ(CountInContent("Éclat"), 16);
    host.Run(0.36);
    EXPECT_EQ(CountInContent("Éclat"), 32);
    EXPECT_EQ(stage->CardCount(), 0);
    // Announcement 0.3 + 3 x 0.35 s, then the usual 0.28 s before the deal.
    RunUntil([this] { return stage->CardCount() > 0; });
    EXPECT_EQ(stage->Content()->Find("Planche"), nullptr);
    RunUntil([this] { return !stage->IsOpening(); });
    EXPECT_NEAR(host.Now() - opened[0], 0.3 + 1.05 + 0.28 + 0.06, 0.08);

    // Back to idle, the pack has its own colour again.
    RevealEverything();
    stage->CollectNow();
    RunUntil([this] { return stage->IsIdle(); });
    EXPECT_TRUE(SameColor(fill->GetColor(), Palettes::Current().Pack));
}

TEST_F(PackStageTest, PlayMidRevealRestartsFromACleanStage) {
    // New cards leave halos and bursts; a second Play while the flips and bursts run clears them
    // all and never counts the old flips.
    Deal(Pack({Pull("c", Variant::Normal, true), Pull("u", Variant::Normal, true)}));
    stage->Reveal(0);
    stage->Reveal(1);
    host.Run(0.15);
    ASSERT_EQ(CountInContent("Éclat"), 32);
    ASSERT_EQ(CountInContent("Halo"), 2);

    stage->Play(Plain(1));
    EXPECT_EQ(CountInContent("Éclat"), 0);
    EXPECT_EQ(CountInContent("Halo"), 0);
    EXPECT_EQ(stage->CardCount(), 0);
    host.Run(1);
    EXPECT_TRUE(packFinished.empty());
    EXPECT_EQ(stage->CardCount(), 1);
    EXPECT_TRUE(stage->IsRevealing());
    stage->Reveal(0);
    host.Run(0.4);
    EXPECT_EQ(packFinished.size(), 1u);
}

TEST_F(PackStageTest, ShowIdleMidPackStopsEverythingAndLeavesAPlayableStage) {
    // The development menu's restart returns to the idle pack at any moment: mid-opening,
    // mid-flip and with a collection pending, nothing later acts on the old pack.
    stage->Play(Plain(5));
    host.Run(0.3);
    stage->ShowIdle();
    EXPECT_TRUE(stage->IsIdle());
    EXPECT_FALSE(stage->IsOpening());
    EXPECT_EQ(stage->CardCount(), 0);

    Deal(Plain(2));
    stage->Reveal(0);
    host.Run(0.05);
    stage->ShowIdle();
    host.Run(0.5);

    Deal(Plain(1));
    stage->Reveal(0);
    RunUntil([this] { return stage->IsAutoCollectPending(); });
    stage->ShowIdle();
    host.Run(4);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(collected.empty());
    EXPECT_EQ(stage->Hint(), PackArea::IdleHint);
    EXPECT_TRUE(stage->PackNode()->ActiveSelf());

    // Idle again and again runs one bob only.
    const size_t routines = scene.Routines().Count();
    stage->ShowIdle();
    stage->ShowIdle();
    EXPECT_EQ(scene.Routines().Count(), routines);

    Deal(Plain(1));
    RevealEverything();
    stage->CollectNow();
    RunUntil([this] { return stage->IsIdle(); });
    EXPECT_EQ(finished.size(), 1u);
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
