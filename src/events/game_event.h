#pragma once
// One event of the game's hub: an ordered list of subscribers, called synchronously by its raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace ZimbryCards::App {

class GameEvents;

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
    void Clear();
    std::shared_ptr<const List> Snapshot() const;

    // A published list is never modified: a change publishes a new one, so a raise iterates its
    // snapshot without holding the lock, and a handler may change the subscriptions freely.
    mutable std::mutex _mutex;
    std::shared_ptr<const List> _list;
    Token _nextToken = 1;
};

template <typename... Args>
typename GameEvent<Args...>::Token GameEvent<Args...>::Subscribe(Handler handler) {
    auto shared = std::make_shared<const Handler>(std::move(handler));
    std::lock_guard lock(_mutex);
    auto next = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
    const Token token = _nextToken++;
    next->push_back({token, std::move(shared)});
    _list = std::move(next);
    return token;
}

template <typename... Args>
void GameEvent<Args...>::Unsubscribe(Token token) {
    std::shared_ptr<const List> old;  // released after the lock: it may hold the last handler
    std::lock_guard lock(_mutex);
    if (!_list) return;
    for (auto it = _list->begin(); it != _list->end(); ++it) {
        if (it->token != token) continue;
        auto next = std::make_shared<List>(*_list);
        next->erase(next->begin() + (it - _list->begin()));
        old = std::exchange(_list, std::move(next));
        return;
    }
}

template <typename... Args>
std::size_t GameEvent<Args...>::SubscriberCount() const {
    const auto list = Snapshot();
    return list ? list->size() : 0;
}

template <typename... Args>
std::shared_ptr<const typename GameEvent<Args...>::List> GameEvent<Args...>::Snapshot() const {
    std::lock_guard lock(_mutex);
    return _list;
}

template <typename... Args>
void GameEvent<Args...>::Clear() {
    std::shared_ptr<const List> old;
    std::lock_guard lock(_mutex);
    old = std::exchange(_list, nullptr);
}

template <typename... Args>
void GameEvent<Args...>::Raise(const Args&... args) const {
    const std::shared_ptr<const List> snapshot = Snapshot();
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) (*entry.handler)(args...);
}

}  // namespace ZimbryCards::App
