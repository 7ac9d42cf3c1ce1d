/*
 * Exercises the static events of GameEvents: a test subscribes callbacks that write to local
 * variables, calls the matching Raise function and compares what was recorded. The events are
 * shared by the whole process, so the fixture resets them around each test. After the check of the
 * wiring and payloads come the subscription rules: call order, tokens, changes made during a raise
 * or from other threads, and exceptions thrown by a subscriber.
 */
#include "events/game_events.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/test_catalog.h"

namespace ZimbryCards::App {
namespace {

using Core::Variant;

// Many callbacks below capture locals by reference. One left subscribed after its test would write
// to a dead object on the next raise, so the reset after a test matters as much as the one before
// it.
class GameEventsTest : public ::testing::Test {
protected:
    void SetUp() override { GameEvents::ResetForTests(); }
    void TearDown() override { GameEvents::ResetForTests(); }
};

TEST_F(GameEventsTest, EachRaiseReachesItsOwnEventWithItsPayload) {
    const Core::CardCatalog catalog = Testing::OnePerRarity({Core::SeriesDefinition("s1", "Série", {"c", "u"}, 2)});
    const Core::CardDefinition& card = catalog.Get("e");
    const Core::PulledCard pull(card, Variant::Shiny, true, true, Variant::Shiny, false);
    // The last argument is the number that GiftedPacks returns, hence the 3 in the "PackOpened 3
    // e" line expected below.
    const Core::PackResult pack({pull}, false, {}, std::nullopt, std::nullopt, 3);

    std::vector<std::string> seen;
    auto note = [&](const std::string& what) { seen.push_back(what); };
    auto packNote = [&](const char* name) {
        // name is a parameter of packNote and is gone by the time the event is raised, so it is
        // copied into the callback. note lives until the end of the test, so a reference is
        // enough.
        return [&, name](const Core::PackResult& p) {
            note(std::string(name) + " " + std::to_string(p.GiftedPacks()) + " " + p.Cards()[0].Card().Id());
        };
    };
    GameEvents::ButtonTapped.Subscribe([&] { note("ButtonTapped"); });
    GameEvents::PackOpened.Subscribe(packNote("PackOpened"));
    GameEvents::CardRevealed.Subscribe([&](const Core::PulledCard& p) {
        note("CardRevealed " + p.Card().Id() + " " + std::to_string(static_cast<int>(p.Variant())));
    });
    GameEvents::PackFinished.Subscribe(packNote("PackFinished"));
    GameEvents::CardsCollected.Subscribe(packNote("CardsCollected"));
    GameEvents::SheetPackOpened.Subscribe(
        [&](Variant v) { note("SheetPackOpened " + std::to_string(static_cast<int>(v))); });
    GameEvents::GlitchRevealed.Subscribe([&](const Core::CardDefinition& c, Variant v) {
        note("GlitchRevealed " + c.Id() + " " + std::to_string(static_cast<int>(v)));
    });
    GameEvents::CardCrafted.Subscribe([&](const Core::CardDefinition& c) { note("CardCrafted " + c.Id()); });
    GameEvents::SeriesCompleted.Subscribe(
        [&](const Core::SeriesDefinition& s) { note("SeriesCompleted " + s.Id()); });
    GameEvents::MiniGameSound.Subscribe([&](const std::string& cue) { note("MiniGameSound " + cue); });
    GameEvents::MiniGameOffered.Subscribe(
        [&](Core::MiniGame g) { note("MiniGameOffered " + std::to_string(static_cast<int>(g))); });
    GameEvents::EnergyGained.Subscribe([&](int amount) { note("EnergyGained " + std::to_string(amount)); });
    GameEvents::PopupOpened.Subscribe([&] { note("PopupOpened"); });

    GameEvents::RaiseButtonTapped();
    GameEvents::RaisePackOpened(pack);
    GameEvents::RaiseCardRevealed(pull);
    GameEvents::RaisePackFinished(pack);
    GameEvents::RaiseCardsCollected(pack);
    GameEvents::RaiseSheetPackOpened(Variant::Foil);
    // Variants combine as bit flags: Shiny prints as 1 and Foil as 2, and the two joined here
    // print as 12.
    GameEvents::RaiseGlitchRevealed(card, Variant::Glitched | Variant::Golden);
    GameEvents::RaiseCardCrafted(catalog.Get("l"));
    GameEvents::RaiseSeriesCompleted(catalog.Series()[0]);
    GameEvents::RaiseMiniGameSound("reussite");
    GameEvents::RaiseMiniGameOffered(Core::MiniGame::FartJet);
    // A gain of zero must still reach the subscribers; the raise does not filter it out.
    GameEvents::RaiseEnergyGained(0);
    GameEvents::RaisePopupOpened();

    const std::vector<std::string> expected{
        "ButtonTapped",       "PackOpened 3 e",       "CardRevealed e 1",  "PackFinished 3 e",
        "CardsCollected 3 e", "SheetPackOpened 2",    "GlitchRevealed e 12", "CardCrafted l",
        "SeriesCompleted s1", "MiniGameSound reussite", "MiniGameOffered 2", "EnergyGained 0",
        "PopupOpened"};
    // Comparing the whole list at once catches a raise wired to the wrong event, a missing call
    // and a doubled one.
    EXPECT_EQ(seen, expected);
}

TEST_F(GameEventsTest, RaisingWithoutSubscribersDoesNothing) {
    EXPECT_NO_THROW(GameEvents::RaiseButtonTapped());
    EXPECT_NO_THROW(GameEvents::RaiseEnergyGained(5));
    EXPECT_NO_THROW(GameEvents::RaiseMiniGameSound("pret"));
}

TEST_F(GameEventsTest, SubscriptionsAreCountedAndCalledInOrder) {
    std::string calls;
    auto a = [&](int) { calls += 'a'; };
    const auto first = GameEvents::EnergyGained.Subscribe(a);
    GameEvents::EnergyGained.Subscribe([&](int) { calls += 'b'; });
    GameEvents::EnergyGained.Subscribe(a);  // the same callback twice: two calls per raise
    GameEvents::RaiseEnergyGained(1);
    EXPECT_EQ(calls, "aba");

    calls.clear();
    // A token stands for one subscription, not for the callback: the second subscription of a
    // survives, so the calls become "ba". Removing the same token again, or an unknown one,
    // changes nothing.
    GameEvents::EnergyGained.Unsubscribe(first);
    GameEvents::EnergyGained.Unsubscribe(first);   // already gone
    GameEvents::EnergyGained.Unsubscribe(999999);  // never subscribed
    GameEvents::RaiseEnergyGained(1);
    EXPECT_EQ(calls, "ba");
    EXPECT_EQ(GameEvents::EnergyGained.SubscriberCount(), 2u);
}

TEST_F(GameEventsTest, ChangesMadeDuringARaiseApplyFromTheNextOne) {
    std::string calls;
    // Declared before the subscription so that the callback can capture it by reference. It reads
    // the token when it runs, after the assignment; a copy taken at capture time would still be 0.
    GameEvent<>::Token self = 0;
    self = GameEvents::PopupOpened.Subscribe([&] {
        calls += 'a';
        // The callback goes on running after removing itself, so the raise has to keep it alive
        // even though it has left the list.
        GameEvents::PopupOpened.Unsubscribe(self);
        GameEvents::PopupOpened.Subscribe([&] { calls += 'c'; });
    });
    GameEvents::PopupOpened.Subscribe([&] { calls += 'b'; });

    // This raise works on the list as it stood at its start, a and b, so c is not called yet. The
    // next one finds b and c.
    GameEvents::RaisePopupOpened();
    EXPECT_EQ(calls, "ab");
    calls.clear();
    GameEvents::RaisePopupOpened();
    EXPECT_EQ(calls, "bc");
}

// Subscription changes from several threads at once must not lose one another.
TEST_F(GameEventsTest, ConcurrentChangesKeepEverySubscriber) {
    constexpr int Threads = 4, PerThread = 400;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        // PerThread needs no capture because it is a compile-time constant. Each thread removes
        // only tokens it received itself.
        workers.emplace_back([] {
            std::vector<GameEvent<int>::Token> mine;
            for (int i = 0; i < PerThread; ++i) mine.push_back(GameEvents::EnergyGained.Subscribe([](int) {}));
            for (int i = 0; i < PerThread; i += 2) GameEvents::EnergyGained.Unsubscribe(mine[static_cast<size_t>(i)]);
        });
    }
    for (std::thread& worker : workers) worker.join();
    // Each of the 4 threads adds 400 and removes every second one, which leaves 200 per thread and
    // 800 in all. An update overwritten by another thread would change the count.
    EXPECT_EQ(GameEvents::EnergyGained.SubscriberCount(), static_cast<size_t>(Threads * PerThread / 2));
}

// Raises on the main thread while other threads change the subscriptions: every raise sees a
// whole list, and a handler that a thread removed may still run from a snapshot taken before.
TEST_F(GameEventsTest, RaisesDuringConcurrentChangesSeeWholeLists) {
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    // This subscriber stays for the whole test, so each raise makes at least one call.
    GameEvents::EnergyGained.Subscribe([&](int) { calls.fetch_add(1); });
    std::vector<std::thread> workers;
    for (int t = 0; t < 2; ++t) {
        workers.emplace_back([&] {
            while (!stop.load()) {
                const auto token = GameEvents::EnergyGained.Subscribe([&](int) { calls.fetch_add(1); });
                GameEvents::EnergyGained.Unsubscribe(token);
            }
        });
    }
    int raises = 0;
    for (; raises < 2000; ++raises) GameEvents::RaiseEnergyGained(1);
    stop = true;
    for (std::thread& worker : workers) worker.join();
    // Only a lower bound can be checked: how many of the short-lived subscribers a raise meets
    // depends on thread timing. The workers have removed all of theirs by now, which leaves the
    // one above.
    EXPECT_GE(calls.load(), raises);
    EXPECT_EQ(GameEvents::EnergyGained.SubscriberCount(), 1u);
}

TEST_F(GameEventsTest, ASubscriberErrorReachesTheRaiser) {
    bool laterCalled = false;
    GameEvents::ButtonTapped.Subscribe([] { throw std::runtime_error("échec"); });
    GameEvents::ButtonTapped.Subscribe([&] { laterCalled = true; });
    // The exception leaves the raise at the first callback, so the subscribers after it are
    // skipped for that raise.
    EXPECT_THROW(GameEvents::RaiseButtonTapped(), std::runtime_error);
    EXPECT_FALSE(laterCalled);
}

}  // namespace
}  // namespace ZimbryCards::App
