#pragma once
// The game's names for its rewarded ads; the caller grants the matching reward.

namespace ZimbryCards::App {

struct AdPlacements {
    static constexpr const char* Energy = "energie";
    static constexpr const char* QuickReveal = "glisser";
    static constexpr const char* Frenzy = "frenesie";
    static constexpr const char* ReserveBoost = "reserve";
    static constexpr const char* RegenBoost = "recharge";
};

}  // namespace ZimbryCards::App
