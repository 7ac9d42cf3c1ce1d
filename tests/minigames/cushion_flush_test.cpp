/*
 * Plays the cushion game and the flush game frame by frame and checks score, time bonus, sounds
 * and nodes. For the cushion, helpers advance frames until the cursor is inside or outside the
 * zone and then tap; zones come from scripted draws, one at the start and one per tap, so a script
 * must hold exactly taps plus one. For the flush, no draws are scripted and taps are aimed at an
 * offset from a beat time. Make must run before any helper, because it sets the game pointer they
 * cast.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/cushion_fart_game.h"
#include "minigames/flush_game.h"
#include "minigames/game_fixture.h"

namespace ZimbryCards::App::MiniGames::Testing {
namespace {

using CushionTest = GameFixture;
using FlushTest = GameFixture;

// Position, centre and width are fractions of the bar, so half the width on either side of the
// centre counts, edges included.
bool InZone(const CushionFartGame& g) { return std::fabs(g.CursorT() - g.ZoneCenter()) <= g.ZoneWidth() / 2; }


class CushionPlay : public CushionTest {
protected:
    CushionFartGame& Cushion() { return *static_cast<CushionFartGame*>(game); }
    // Tap delivers the press before the next step, so the cursor is judged where this loop saw it.
    // The Running check keeps the loop from spinning forever once time is up.
    void HitOnce() {
        while (Cushion().Running() && !InZone(Cushion())) Frame();
        Tap();
    }
    void MissOnce() {
        while (Cushion().Running() && InZone(Cushion())) Frame();
        Tap();
    }
};

TEST_F(CushionPlay, SixHitsScoreOneNarrowTheZoneAndEndTheGameAtOnce) {
    random.Ds(7, 0.5);  // the first zone and one after each tap, all centred
    auto& g = Make<CushionFartGame>();
    EXPECT_EQ(Counter(), "Essais : 0 / 6   ·   Prouts : 0");
    std::vector<std::string> words;
    for (int hit = 1; hit <= 6; ++hit) {
        HitOnce();
        words.push_back(Word().GetText());
        if (hit == 1) {
            const Vec3 squash = Child("Coussin").LocalScale();
            EXPECT_GT(squash.x, 1.2f);
            EXPECT_LT(squash.y, 0.7f);
        }
        if (hit == 5) {
            // Each hit multiplies the width by 0.75, but five hits would give 0.28 * 0.75^5, about
            // 0.066; the expected 0.08 is the lower limit taking over.
            EXPECT_FLOAT_EQ(g.ZoneWidth(), 0.08f);
            EXPECT_NEAR(g.Speed(), 0.9 * std::pow(1.15, 5), 1e-5);
            EXPECT_NEAR(g.Speed(), 1.81f, 0.01f);
        }
    }
    EXPECT_EQ(words, (std::vector<std::string>{"PROUT !", "PROUT !", "PROUT !", "PROUUUUT !", "PROUUUUT !",
                                               "PROUUUUT !"}));
    // The sixth tap ended the loop before any redraw.
    EXPECT_FALSE(g.Running());
    EXPECT_EQ(Counter(), "Essais : 5 / 6   ·   Prouts : 5");
    EXPECT_LT(g.Elapsed(), 6);
    EXPECT_EQ(g.Score(), 1);
    EXPECT_EQ(g.GoodActions(), 6);
    EXPECT_FLOAT_EQ(g.TimeBonus(), 6 * 1.2f);
    // Six good actions yield only five energy: the cap is reached at the fifth.
    EXPECT_EQ(g.ActionEnergy(), 5);
    EXPECT_EQ(Count("prout"), 6);
    EXPECT_EQ(Count("reussite"), 6);
    EXPECT_EQ(Count("rate"), 0);
}

TEST_F(CushionPlay, PoorRuns) {
    struct Case {
        const char* name;
        int hits, misses;
        double score;
    };
    // The expected scores fit hits / max(3, tries): a single hit gives 1/3, not 1, and two hits in
    // six tries give 2/6. They are divided as floats and then widened because the test compares
    // exactly, and 1.0f / 3 differs from 1.0 / 3.
    const Case cases[] = {
        {"no tap", 0, 0, 0},
        {"one hit", 1, 0, static_cast<double>(1.0f / 3)},
        {"one hit, one miss", 1, 1, static_cast<double>(1.0f / 3)},
        {"four misses", 0, 4, 0},
        {"two hits, four misses", 2, 4, static_cast<double>(2.0f / 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        random.Ds(1 + c.hits + c.misses, 0.5);
        sounds.clear();
        auto& g = Make<CushionFartGame>();
        // Misses go first, so Hits() is still 0 here and the expected width stays 0.28: a miss
        // moves the zone without narrowing it.
        for (int i = 0; i < c.misses; ++i) {
            MissOnce();
            EXPECT_EQ(Word().GetText(), "pfff…");
            EXPECT_EQ(Word().GetColor(), Ui::InkDim());
            EXPECT_FLOAT_EQ(g.ZoneWidth(), 0.28f * std::pow(0.75f, static_cast<float>(g.Hits())));
        }
        for (int i = 0; i < c.hits; ++i) HitOnce();
        PlayOut();
        EXPECT_EQ(g.Tries(), c.hits + c.misses);
        EXPECT_EQ(g.Score(), c.score);
        EXPECT_EQ(Count("rate"), c.misses);
        // Time runs out unless six taps ended it.
        if (c.hits + c.misses < 6) {
            // Bonus time is taken off the ten seconds: one hit leaves 8.8 s of play plus 1.2 s of
            // bonus. The tolerance is one frame.
            EXPECT_NEAR(g.Elapsed() + g.TimeBonus(), 10, 1.0 / 64);
        }
        area->Destroy();
    }
}

TEST_F(CushionTest, TheZoneStaysBetweenFifteenAndEightyFivePercentAndTheCursorBounces) {
    // The two draws are the ends of the range: 0 places the first zone as far left as it goes, 1
    // places the next one as far right.
    random.D(0).D(1);
    auto& g = Make<CushionFartGame>();
    // Lowest centre: half the width past 0.15.
    EXPECT_FLOAT_EQ(g.ZoneCenter(), 0.14f + 0.15f);
    const auto& zone = Child("Barre/Zone parfaite").Transform();
    EXPECT_EQ(zone.AnchorMin(), (Vec2{0, 0.5f}));
    // The anchor is the bar's left edge, and the track is 860 wide starting 8 in, so centre 0.29
    // lands at 257.4.
    EXPECT_NEAR(zone.AnchoredPosition().x, 0.29f * 860 + 8, 1e-3f);
    EXPECT_NEAR(zone.SizeDelta().x, 0.28f * 860, 1e-3f);
    EXPECT_EQ(zone.SizeDelta().y, 80);
    const auto& cursor = Child("Barre/Curseur").Transform();
    EXPECT_NEAR(cursor.SizeDelta().x, 17.2f, 1e-3f);
    EXPECT_EQ(cursor.SizeDelta().y, 120);
    EXPECT_NEAR(cursor.AnchoredPosition().x, g.CursorT() * 860 + 8, 1e-3f);

    PlayUntil(1.2f);  // past the end at 1.11 s: on the way back
    EXPECT_LT(g.CursorT(), 1);
    // The cursor covers the bar in 1 / 0.9 = 1.11 s, and the remaining 0.09 s takes it back to
    // about 0.92. One frame moves it 0.014, which the tolerance covers. That is outside the zone
    // from 0.15 to 0.43, so the next tap misses.
    EXPECT_NEAR(g.CursorT(), 1 - (1.2f - 1 / 0.9f) * 0.9f, 0.02f);
    // A miss draws the next zone; the highest centre.
    Tap();
    EXPECT_FLOAT_EQ(g.ZoneCenter(), 0.85f - 0.14f);
}

// Flush: beats at 1 + 0.85 i seconds of played time.

class FlushPlay : public FlushTest {
protected:
    FlushGame& Flush() { return *static_cast<FlushGame*>(game); }
    // Plays to that offset from the beat and taps; the tap sees the played time at that frame.
    void TapAt(int beat, float offset) {
        // Play stops on the first frame at or after the target, so the real offset can be up to a
        // frame late: beat 1 at 1.85 s is tapped at 119/64 = 1.859 s.
        PlayUntil(FlushGame::BeatTime(beat) + offset);
        Tap();
    }
    int JudgedCount() {
        int n = 0;
        for (int i = 0; i < FlushGame::Beats; ++i) n += Flush().Judged(i);
        return n;
    }
    Node& Ring() { return Child("Anneau"); }
};

TEST_F(FlushPlay, PerfectTapsOnFiveBeatsRunTheTimeOutBeforeTheSixth) {
    auto& g = Make<FlushGame>();
    for (int beat = 0; beat < 5; ++beat) {
        TapAt(beat, 0);
        EXPECT_EQ(Word().GetText(), "PARFAIT !");
        EXPECT_FLOAT_EQ(g.Points(beat), 1);
    }
    EXPECT_GT(Child("Cuvette").LocalScale().x, 1);
    PlayOut();
    EXPECT_FLOAT_EQ(g.TimeBonus(), 2.5f);
    // This game lasts 7.35 s; five bonuses of 0.5 s leave 4.85 s, and beat 5 would only come at
    // 5.25 s.
    EXPECT_NEAR(g.Elapsed(), 4.85f, 1.0 / 64);
    EXPECT_FALSE(g.Judged(5));
    // Full marks with three beats unplayed: the points are averaged over the judged beats, not
    // over all eight.
    EXPECT_EQ(g.Score(), 1);
    EXPECT_EQ(Count("chasse"), 5);
    EXPECT_EQ(g.ActionEnergy(), 5);
}

TEST_F(FlushPlay, GoodTapsOnEveryBeatEndTheGameBeforeTheSeventh) {
    auto& g = Make<FlushGame>();
    for (int beat = 0; g.Running() && beat < FlushGame::Beats; ++beat) {
        TapAt(beat, 0.2f);
        // For beat 6 the wait at 6.1 + 0.2 s outlasts the game, which ends at 7.35 - 6 * 0.25 =
        // 5.85 s. That last tap reaches a stopped game, so its word is not checked.
        if (g.Running()) {
            EXPECT_EQ(Word().GetText(), "Bien");
        }
    }
    PlayOut();
    EXPECT_EQ(JudgedCount(), 6);
    EXPECT_FLOAT_EQ(g.TimeBonus(), 1.5f);
    EXPECT_NEAR(g.Elapsed(), 5.85f, 1.0 / 64);
    EXPECT_NEAR(g.Score(), 0.6, 1e-6);
}

TEST_F(FlushPlay, TapsFarFromTheNextBeat) {
    // Half a second early is ignored and leaves the beat open, while 0.3 s early uses it up as a
    // miss. Offsets shift to the next frame: 0.1 is really tapped at 71/64 s, 0.109 after the
    // beat, and still counts as perfect.
    const struct {
        float offset;
        bool judged;
        float points;
        const char* word;
    } cases[] = {
        {-0.5f, false, 0, ""}, {-0.3f, true, 0, "Raté"}, {-0.2f, true, 0.6f, "Bien"},
        {-0.05f, true, 1, "PARFAIT !"}, {0.1f, true, 1, "PARFAIT !"}, {0.22f, true, 0.6f, "Bien"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        sounds.clear();
        auto& g = Make<FlushGame>();
        TapAt(0, c.offset);
        EXPECT_EQ(g.Judged(0), c.judged);
        EXPECT_FLOAT_EQ(g.Points(0), c.points);
        EXPECT_EQ(Word().GetText(), c.word);
        EXPECT_EQ(g.NextBeat(), c.judged ? 1 : 0);
        // The word is wrapped in a string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(Count("rate"), std::string(c.word) == "Raté" ? 1 : 0);
        area->Destroy();
    }
}

TEST_F(FlushPlay, WithoutTapsEveryBeatIsMissedInTurn) {
    auto& g = Make<FlushGame>();
    // A beat stays open for 0.3 s after its time, so beat 0 is missed at 1.3 s. The last one, at
    // 6.95 s, is missed at 7.25 s.
    PlayUntil(1.31f);
    EXPECT_TRUE(g.Judged(0));
    EXPECT_EQ(Word().GetText(), "Raté");
    EXPECT_EQ(Count("rate"), 1);
    PlayOut();
    EXPECT_EQ(JudgedCount(), 8);
    EXPECT_EQ(Count("rate"), 8);
    // Ended by the last miss, before its time ran out.
    EXPECT_NEAR(g.Elapsed(), 7.25f, 1.0 / 64);
    EXPECT_GT(g.Remaining(), 0);
    EXPECT_EQ(g.Score(), 0);
    EXPECT_FALSE(Ring().ActiveSelf());
}

TEST_F(FlushPlay, TheRingShrinksOntoTheTarget) {
    Make<FlushGame>(false);
    // Out of sight during the count-in.
    EXPECT_FALSE(Ring().ActiveSelf());
    Start();
    PlayUntil(0.14f);
    EXPECT_FALSE(Ring().ActiveSelf());
    PlayUntil(0.16f);
    EXPECT_TRUE(Ring().ActiveSelf());
    // Scale is 1 + 2 * time left / 0.85, so a ring starts at 3 one beat interval ahead, at 0.15 s
    // for beat 0. The frame reached is 11/64 s, where the scale is about 2.95.
    EXPECT_NEAR(Ring().LocalScale().x, 3, 0.1f);
    PlayUntil(1);
    EXPECT_NEAR(Ring().LocalScale().x, 1, 1e-4f);
    EXPECT_EQ(Ring().Transform().SizeDelta(), Child("Cible").Transform().SizeDelta());
    PlayUntil(1.2f);  // late on the open beat: held at the target's size
    EXPECT_FLOAT_EQ(Ring().LocalScale().x, 1);
    PlayUntil(1.32f);  // beat 0 missed: the ring is back on the way to beat 1
    EXPECT_TRUE(Ring().ActiveSelf());
    EXPECT_NEAR(Ring().LocalScale().x, 1 + 2 * (1.85f - game->Elapsed()) / 0.85f, 1e-4f);
    // The counter is one-based: beat index 1 shows as 2.
    EXPECT_EQ(Counter(), "Temps 2 / 8");
}

}  // namespace
}  // namespace ZimbryCards::App::MiniGames::Testing
