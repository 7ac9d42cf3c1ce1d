#pragma once
// A plain multicast callback owned by one component: handlers run synchronously in subscription
// order; raising with no handler does nothing. A handler added or removed during a raise takes
// effect from the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ZimbryCards::App {

template <typename... Args>
class MulticastEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        const Token token = _nextToken++;
        _handlers.push_back({token, std::make_shared<const Handler>(std::move(handler))});
        return token;
    }
    void Unsubscribe(Token token) {
        std::erase_if(_handlers, [token](const Entry& e) { return e.token == token; });
    }
    bool HasListeners() const { return !_handlers.empty(); }
    void Clear() { _handlers.clear(); }

    void Raise(const Args&... args) const {
        const std::vector<Entry> snapshot = _handlers;
        for (const Entry& e : snapshot) (*e.handler)(args...);
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<const Handler> handler;
    };
    std::vector<Entry> _handlers;
    Token _nextToken = 1;
};

}  // namespace ZimbryCards::App
