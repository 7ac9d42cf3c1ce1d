#pragma once
// The static hub of the game's events. Screens, buttons, popups, the glitch spotlight and the
// mini-games announce what happens; the procedural audio listens. A producer never knows whether
// anybody listens, and the game behaves the same with no listener at all.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/catalog.h"
#include "core/pack_result.h"
#include "core/variant.h"

namespace ZimbryCards::App {

class GameEvents;

// One event: an ordered list of subscribers, called synchronously by its raise.
template <typename... Args>
class GameEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    // Names one subscription; subscribing the same callback twice gives two tokens.
    using Token = std::uint64_t;

    // Adds a subscriber at the end of the list.
    Token Subscribe(Handler handler);
    // Removes that subscription; a token that is not subscribed does nothing.
    void Unsubscribe(Token token);
    std::size_t SubscriberCount() const;

private:
    friend class GameEvents;
    struct Entry {
        Token token;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    // Calls each subscriber of one snapshot of the list, in subscription order; a subscription
    // change made by a handler takes effect from the next raise. Errors are not caught.
    void Raise(const Args&... args) const;
    void Clear() { _list.store(nullptr); }
    // Replaces the list by edit(copy of the list); retried when another change came first.
    template <typename Edit>
    void Change(Edit edit);

    std::atomic<std::shared_ptr<const List>> _list;
    std::atomic<Token> _nextToken{1};
};

class GameEvents {
public:
    // A tap on a toolkit button was accepted, just before the button's action runs.
    static inline GameEvent<> ButtonTapped;
    // The pack stage starts the opening sequence of a pack.
    static inline GameEvent<Core::PackResult> PackOpened;
    // A card turns face up (a pack's card at the middle of its flip, or a crafted card).
    static inline GameEvent<Core::PulledCard> CardRevealed;
    // Every card of the pack is face up.
    static inline GameEvent<Core::PackResult> PackFinished;
    // The revealed cards have been flown to the collection.
    static inline GameEvent<Core::PackResult> CardsCollected;
    // A sheet pack's introduction starts; the payload is the sheet's finish.
    static inline GameEvent<Core::Variant> SheetPackOpened;
    // The glitched-card spotlight is shown for that card in that variant set.
    static inline GameEvent<Core::CardDefinition, Core::Variant> GlitchRevealed;
    // The alchemy workshop crafted that card.
    static inline GameEvent<Core::CardDefinition> CardCrafted;
    // A series became complete (one event per series).
    static inline GameEvent<Core::SeriesDefinition> SeriesCompleted;
    // A mini-game asks for a named sound cue.
    static inline GameEvent<std::string> MiniGameSound;
    // The mini-game host announces a mini-game.
    static inline GameEvent<Core::MiniGame> MiniGameOffered;
    // The player gained energy (possibly 0, from a mini-game that paid nothing).
    static inline GameEvent<int> EnergyGained;
    // A popup appeared on screen.
    static inline GameEvent<> PopupOpened;

    static void RaiseButtonTapped();
    static void RaisePackOpened(const Core::PackResult& pack);
    static void RaiseCardRevealed(const Core::PulledCard& pull);
    static void RaisePackFinished(const Core::PackResult& pack);
    static void RaiseCardsCollected(const Core::PackResult& pack);
    static void RaiseSheetPackOpened(Core::Variant sheet);
    static void RaiseGlitchRevealed(const Core::CardDefinition& card, Core::Variant variant);
    static void RaiseCardCrafted(const Core::CardDefinition& card);
    static void RaiseSeriesCompleted(const Core::SeriesDefinition& series);
    static void RaiseMiniGameSound(const std::string& name);
    static void RaiseMiniGameOffered(Core::MiniGame game);
    static void RaiseEnergyGained(int amount);
    static void RaisePopupOpened();

    // Drops every subscriber of every event. The game never does; tests start from empty lists.
    static void ResetForTests();
};

template <typename... Args>
template <typename Edit>
void GameEvent<Args...>::Change(Edit edit) {
    std::shared_ptr<const List> current = _list.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = current ? std::make_shared<List>(*current) : std::make_shared<List>();
        edit(*copy);
        next = std::move(copy);
    } while (!_list.compare_exchange_weak(current, next));
}

template <typename... Args>
typename GameEvent<Args...>::Token GameEvent<Args...>::Subscribe(Handler handler) {
    const Token token = _nextToken.fetch_add(1);
    auto shared = std::make_shared<const Handler>(std::move(handler));
    Change([&](List& list) { list.push_back({token, shared}); });
    return token;
}

template <typename... Args>
void GameEvent<Args...>::Unsubscribe(Token token) {
    Change([&](List& list) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->token == token) {
                list.erase(it);
                return;
            }
        }
    });
}

template <typename... Args>
std::size_t GameEvent<Args...>::SubscriberCount() const {
    const auto list = _list.load();
    return list ? list->size() : 0;
}

template <typename... Args>
void GameEvent<Args...>::Raise(const Args&... args) const {
    const std::shared_ptr<const List> snapshot = _list.load();
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) (*entry.handler)(args...);
}

}  // namespace ZimbryCards::App
