/*
 * Runs the fart-jet and aura battle games on scripted random draws and checks movement,
 * collisions, scoring and the nodes they show. The jet tests script one draw per column for the
 * height of its gap and either let the player drop, tap by hand or use a small autopilot. The aura
 * tests queue four draws per pose and tap at or near the pose's centre. Because the fixture fails
 * a test that leaves draws unused, scripts are sized to what appears before the end, and several
 * tests abort the game before it would need another draw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/aura_battle_game.h"
#include "minigames/fart_jet_game.h"
#include "minigames/game_fixture.h"
#include "platform/ui/image.h"

namespace ZimbryCards::App::MiniGames::Testing {
namespace {

// Fart-jet: columns spawn at about 0.6, 2.1, 3.6, 5.1 and 6.6 s and are judged some 2.4 s later.

class JetPlay : public GameFixture {
protected:
    FartJetGame& Jet() { return *static_cast<FartJetGame*>(game); }
    // One frame of a good pilot: a tap whenever the player sinks below the gap of the next column
    // still to pass.
    void FlyOneFrame() {
        // With no column waiting, the pilot aims for the middle of the field.
        float target = 0;
        for (const auto& column : Jet().Columns())
            if (!column.Judged) {
                target = column.GapCenter;
                break;
            }
        // Tapping only when the player is no longer rising keeps one dip from causing a burst of
        // taps that would overshoot the gap.
        if (Jet().PlayerY() < target - 60 && Jet().PlayerSpeed() <= 0)
            Tap();
        else
            Frame();
    }
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (const Node* child : area->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(JetPlay, WithoutTapsThePlayerSitsOnTheFloorAndHitsEveryColumn) {
    // A draw d puts the centre at -380 + 760 * d, so 0.25 gives -190. Gaps are 430 high, so even
    // the lowest one starts at -595, level with the centre of a player resting on the floor, who
    // still hits it.
    random.D(0).D(1).D(0.5).D(0.25).D(0.75);  // gap centres -380, 380, 0, -190, 190
    auto& g = Make<FartJetGame>();
    PlayUntil(1);
    EXPECT_FLOAT_EQ(g.PlayerY(), -595);
    EXPECT_EQ(g.PlayerSpeed(), 0);
    // The first collision flashes the player.
    while (g.Columns().empty() || !g.Columns()[0].Hit) Frame();
    EXPECT_EQ(Word().GetText(), "Aïe !");
    EXPECT_EQ(Child("Péteur").Get<Image>()->GetColor(), Ui::Danger);
    // The collision colour lasts less than 0.32 s, after which the player returns to the accent
    // colour.
    PlayUntil(g.Elapsed() + 0.32f);
    EXPECT_EQ(Child("Péteur").Get<Image>()->GetColor(), Ui::Accent());
    PlayOut();
    EXPECT_FLOAT_EQ(g.Elapsed(), 10);
    ASSERT_EQ(g.Columns().size(), 5u);
    for (const auto& column : g.Columns()) {
        EXPECT_TRUE(column.Hit);
        EXPECT_TRUE(column.Judged);
    }
    EXPECT_EQ(g.JudgedCount(), 5);
    EXPECT_EQ(g.Clean(), 0);
    EXPECT_EQ(g.GoodActions(), 0);
    EXPECT_EQ(Count("rate"), 5);
    EXPECT_EQ(g.Score(), 0);
    EXPECT_EQ(Counter(), "Colonnes passées : 0 / 5");
}

TEST_F(JetPlay, AFlawlessRunPassesThreeColumnsAndEndsAtSevenSeconds) {
    // Each clean pass takes 1 s off the ten, so three end the game at 7 s. Columns four and five
    // have spawned by then, at about 5.1 and 6.6 s, and use up their draws, but would only be
    // judged at about 7.5 and 9 s.
    random.D(0.5).D(0.75).D(0.25).D(0.5).D(0.5);  // 0, 190, -190, then two that never matter
    auto& g = Make<FartJetGame>();
    std::vector<float> judgedAt;
    while (g.Running()) {
        const int before = g.JudgedCount();
        FlyOneFrame();
        if (g.JudgedCount() > before) {
            judgedAt.push_back(g.Elapsed());
            EXPECT_EQ(Word().GetText(), "Passé !");
        }
    }
    ASSERT_EQ(judgedAt.size(), 3u);
    EXPECT_NEAR(judgedAt[0], 3.0f, 0.03f);
    EXPECT_NEAR(judgedAt[1], 4.5f, 0.03f);
    EXPECT_NEAR(judgedAt[2], 6.0f, 0.03f);
    EXPECT_EQ(g.Clean(), 3);
    EXPECT_EQ(g.GoodActions(), 3);
    EXPECT_FLOAT_EQ(g.TimeBonus(), 3);
    EXPECT_NEAR(g.Elapsed(), 7, 1.0 / 64);
    // Score is clean passes over judged columns, here 3 / 3; the two still on their way do not
    // lower it.
    EXPECT_EQ(g.Score(), 1);
    EXPECT_GT(Count("propulsion"), 3);
    EXPECT_EQ(Count("rate"), 0);
    EXPECT_EQ(Counter(), "Colonnes passées : 3 / 3");
}

TEST_F(JetPlay, ATapAtTheCeilingIsHeldThere) {
    random.Ds(5, 0.5);
    auto& g = Make<FartJetGame>();
    while (g.PlayerY() < 595) Tap();
    EXPECT_EQ(g.PlayerSpeed(), 0);
    // A tap at the limit gives no upward speed to carry over: height stays at 595 and speed at 0,
    // so the very next frame without a tap already falls.
    Tap();
    EXPECT_FLOAT_EQ(g.PlayerY(), 595);
    EXPECT_EQ(g.PlayerSpeed(), 0);
    EXPECT_FLOAT_EQ(Child("Péteur").LocalRotation(), 0);
    Frame();
    EXPECT_LT(g.PlayerSpeed(), 0);
    EXPECT_LT(Child("Péteur").LocalRotation(), 0);
    // The columns yet to spawn have to take their scripted draws, or the fixture's check at
    // tear-down would fail.
    PlayOut();
}

TEST_F(JetPlay, ColumnsSitJustAboveTheSkyAndShowOnlyOnTheField) {
    random.D(0.5).D(0.5);
    auto& g = Make<FartJetGame>();
    // Sibling order is drawing order, later in front. Columns are inserted right after the sky, so
    // they stay behind the player and the texts however late they spawn.
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Ciel", "Péteur", "Texte", "Texte"}));
    PlayUntil(0.61f);
    ASSERT_EQ(g.Columns().size(), 1u);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Ciel", "Colonne basse", "Colonne haute", "Péteur", "Texte",
                                                      "Texte"}));
    // Read again after each frame: spawning moves the list.
    auto column = [&g] { return g.Columns()[0]; };
    EXPECT_FALSE(column().Upper->ActiveSelf());  // born at 620, off the field
    PlayUntil(0.75f);
    EXPECT_TRUE(column().Upper->ActiveSelf());
    // A gap centred on 0 reaches from -215 to 215, and the field ends at 640: the upper column
    // fills 215 to 640, which is 425 high with its middle at 427.5. The lower one mirrors it.
    EXPECT_EQ(column().Upper->Transform().AnchoredPosition(), (Vec2{column().X, (215 + 640) / 2.0f}));
    EXPECT_EQ(column().Upper->Transform().SizeDelta(), (Vec2{140, 425}));
    EXPECT_EQ(column().Lower->Transform().AnchoredPosition(), (Vec2{column().X, -(215 + 640) / 2.0f}));
    EXPECT_EQ(column().Lower->Transform().SizeDelta(), (Vec2{140, 425}));
    // A tap leaves a puff behind the player that fades away.
    Tap();
    EXPECT_EQ(Count("propulsion"), 1);
    // The tap replaces the speed with Puff before the frame's step, which then adds 1/64 s of
    // gravity. Gravity is negative, so the result is a little below Puff.
    EXPECT_EQ(g.PlayerSpeed(), FartJetGame::Puff + FartJetGame::Gravity / 64);
    // The reference turns false once the node is destroyed, so it can be tested after the puff has
    // gone, when a plain pointer could not.
    const NodeRef puff = area->Find("Prout");
    ASSERT_TRUE(puff);
    PlayUntil(g.Elapsed() + 0.5f);
    EXPECT_FALSE(puff);
    // Off the field on the left: hidden, still listed, still moving.
    PlayUntil(3.4f);
    EXPECT_FALSE(column().Upper->ActiveSelf());
    EXPECT_FALSE(column().Lower->ActiveSelf());
    EXPECT_LT(column().X, -560);
    // Stopping here, before the third column is due at about 3.6 s, keeps the script at two draws.
    g.Abort();
    Frame();
    EXPECT_EQ(g.Columns().size(), 2u);
}

TEST_F(JetPlay, AGameOverBeforeAnyColumnIsJudgedScoresAHalf) {
    random.D(0.5);
    auto& g = Make<FartJetGame>();
    PlayUntil(1);
    g.Abort();
    Frame();
    EXPECT_FALSE(g.Running());
    // A column has spawned but none has been judged, so there is no ratio to take and the score is
    // a neutral half.
    EXPECT_EQ(g.Score(), 0.5);
}

TEST_F(JetPlay, AColumnTouchedAndPassedIsJudgedButNotClean) {
    // The first gap spans 165 to 595 while the player rests at -595, so the lower column is hit.
    // Passing it afterwards raises the judged count but earns no bonus.
    random.D(1).Ds(4, 0.5);  // the first gap high up, out of reach of a player who never taps
    auto& g = Make<FartJetGame>();
    while (g.JudgedCount() == 0) Frame();
    EXPECT_TRUE(g.Columns()[0].Hit);
    EXPECT_EQ(g.Clean(), 0);
    EXPECT_EQ(g.GoodActions(), 0);
    EXPECT_EQ(g.TimeBonus(), 0);
    EXPECT_EQ(Counter(), "Colonnes passées : 0 / 1");
    PlayOut();
}

// Aura: every pose draws its kind, x, y and name in that order.

class AuraPlay : public GameFixture {
protected:
    AuraBattleGame& Aura() { return *static_cast<AuraBattleGame*>(game); }
    // Queues one pose: kind (below 0.35 a "×2" pose), x and y as fractions of their ranges, name.
    void Pose(double kind, double x = 0.5, double y = 0.5, int name = 0) { random.D(kind).D(x).D(y).I(5, name); }
    Text& PoseLabel() { return *Child("Pose").Find("Texte")->Get<Text>(); }
    float Fill(const char* gauge) { return Child(gauge).Find("Niveau")->Get<Image>()->FillAmount(); }
};

TEST_F(AuraPlay, WithoutTapsTheOpponentWins) {
    // An untapped pose lasts 1.6 s, so poses start at about 0, 1.6 and so on up to 9.6 s: seven
    // within the ten seconds.
    for (int i = 0; i < 7; ++i) Pose(0.9, 0.1 * i, 0.9, i % 5);
    auto& g = Make<AuraBattleGame>();
    PlayOut();
    EXPECT_FLOAT_EQ(g.Elapsed(), 10);
    // The opponent gains 13 per second, and its gauge is full at 160, hence the fill of 130 / 160
    // below.
    EXPECT_NEAR(g.OpponentAura(), 130, 1e-3f);
    EXPECT_EQ(g.PlayerAura(), 0);
    EXPECT_EQ(g.Score(), 0);
    EXPECT_FLOAT_EQ(Fill("Adversaire"), 130.0f / 160);
    EXPECT_EQ(Fill("Ton aura"), 0);
}

TEST_F(AuraPlay, PosesArePlacedAndNamedFromTheDraws) {
    Pose(0.9, 0, 1, 3);
    auto& g = Make<AuraBattleGame>();
    // Draws map linearly, x to -220..220 and y to -350..380, so 0 and 1 give this corner, and 0.75
    // and 0.5 give (110, 15) in the next test.
    EXPECT_EQ(g.PoseCenter(), (Vec2{-220, 380}));
    EXPECT_EQ(g.PoseName(), "Col relevé");
    EXPECT_EQ(PoseLabel().GetText(), "Col relevé");
    EXPECT_EQ(g.TapsLeft(), 1);
    EXPECT_EQ(g.PoseValue(), 10);
    EXPECT_EQ(Child("Pose").Transform().SizeDelta(), (Vec2{240, 240}));
    // It pops in.
    EXPECT_LT(Child("Pose").LocalScale().x, 0.5f);
    PlayUntil(0.2f);
    EXPECT_EQ(Child("Pose").LocalScale(), Vec3::One());
    // Ends the game before the pose expires at 1.6 s and a second one would need draws that were
    // not queued.
    g.Abort();
    Frame();
}

TEST_F(AuraPlay, ADoublePoseTappedOnceKeepsItsPlaceAndAge) {
    Pose(0.1, 0.75, 0.5, 4);  // at (110, 15)
    Pose(0.9);
    auto& g = Make<AuraBattleGame>();
    EXPECT_EQ(PoseLabel().GetText(), "Regard au loin\n×2");
    EXPECT_EQ(g.PoseValue(), 22);
    PlayUntil(0.5f);
    TapArea(g.PoseCenter());
    EXPECT_EQ(g.TapsLeft(), 1);
    EXPECT_EQ(PoseLabel().GetText(), "Regard au loin");
    EXPECT_EQ(g.PoseCenter(), (Vec2{110, 15}));
    // The pose appeared at time zero, so its age still equals the played time: the first tap does
    // not restart its life.
    EXPECT_NEAR(g.PoseAge(), g.Elapsed(), 1e-5f);
    EXPECT_EQ(g.GoodActions(), 0);
    EXPECT_EQ(g.PlayerAura(), 0);
    // Untapped a second time it vanishes 1.6 s after it appeared, with no penalty.
    PlayUntil(1.59f);
    EXPECT_EQ(g.PoseName(), "Regard au loin");
    PlayUntil(1.62f);
    // The second queued pose uses name 0, so this label shows that the first was replaced.
    EXPECT_EQ(g.PoseName(), "Regard qui tue");
    EXPECT_EQ(g.PlayerAura(), 0);
    g.Abort();
    Frame();
}

TEST_F(AuraPlay, ADoublePoseTappedTwiceIsWorthMore) {
    // Three poses are needed although only two get completed, because the next one appears as soon
    // as a pose is taken.
    Pose(0.1);
    Pose(0.9);
    Pose(0.9);
    auto& g = Make<AuraBattleGame>();
    TapArea(g.PoseCenter());
    TapArea(g.PoseCenter());
    EXPECT_EQ(g.PlayerAura(), 22);
    EXPECT_FLOAT_EQ(g.TimeBonus(), 1);
    EXPECT_EQ(Word().GetText(), "AURA ++");
    TapArea(g.PoseCenter());
    EXPECT_EQ(g.PlayerAura(), 32);
    EXPECT_FLOAT_EQ(g.TimeBonus(), 1.6f);
    EXPECT_EQ(Word().GetText(), "Aura +");
    // Sounds are raised per completed pose, not per tap: three taps, two sounds.
    EXPECT_EQ(Count("aura"), 2);
    EXPECT_EQ(Count("reussite"), 2);
    g.Abort();
    Frame();
}

TEST_F(AuraPlay, ATapCountsWithinTheDiscAroundThePose) {
    // The limit is a circle, not the 240 square: (101, 101) is 142.8 away and counts, (103, 103)
    // is 145.7 away and does not, though it lies within the square. Straight to the side, 130
    // counts although the square ends at 120.
    const struct {
        Vec2 offset;
        bool counts;
    } cases[] = {
        {{130, 0}, true}, {{150, 0}, false}, {{0, -144}, true}, {{101, 101}, true}, {{103, 103}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset.x + c.offset.y);
        Pose(0.9);
        if (c.counts) Pose(0.9);  // the next pose
        auto& g = Make<AuraBattleGame>();
        TapArea(g.PoseCenter() + c.offset);
        EXPECT_EQ(g.PlayerAura(), c.counts ? 10 : 0);
        EXPECT_EQ(g.GoodActions(), c.counts ? 1 : 0);
        area->Destroy();
    }
}

TEST_F(AuraPlay, EveryPoseTakenWinsAndShortensTheGame) {
    // Each completed pose removes at least 0.6 s from the ten, so 17 would already use it all up;
    // forty is more than can be needed.
    for (int i = 0; i < 40; ++i) Pose(i % 3 == 0 ? 0.2 : 0.8, 0.37 * (i % 3), 0.29 * (i % 4), i % 5);
    auto& g = Make<AuraBattleGame>();
    while (g.Running()) TapArea(g.PoseCenter());
    EXPECT_EQ(g.Score(), 1);
    // The total may go past 160, the value at which a gauge is full.
    EXPECT_GT(g.PlayerAura(), 160);
    EXPECT_EQ(g.ActionEnergy(), 5);
    // Played time and the time the poses removed make the 10 s; the opponent gained only for the first.
    EXPECT_NEAR(g.Elapsed() + g.TimeBonus(), 10, 1.0f);
    EXPECT_NEAR(g.OpponentAura(), 13 * g.Elapsed(), 1e-3f);
    EXPECT_LT(g.OpponentAura(), 130);
    // The number of poses used depends on the rewards, so the leftover draws are expected and the
    // tear-down check is switched off.
    allDrawsMade = false;
}

}  // namespace
}  // namespace ZimbryCards::App::MiniGames::Testing
