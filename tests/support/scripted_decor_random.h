#pragma once
// Scripts the platform's unseeded random numbers (decoration: blinks, sparkles, glitches, static).
// Each queued value v is what the next Random::Value() returns, so Random::Range(a, b) returns
// a + (b - a) * v. Once the script is used up every draw gives the fallback value. The default
// generator comes back when the object goes.
#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/system/random.h"

namespace ZimbryCards::Testing {

class ScriptedDecorRandom {
public:
    explicit ScriptedDecorRandom(float fallback = 0.5f) : _fallback(fallback) {
        Platform::Random::SetBitSource([this] { return Next(); });
    }
    ~ScriptedDecorRandom() { Platform::Random::Reset(); }
    ScriptedDecorRandom(const ScriptedDecorRandom&) = delete;
    ScriptedDecorRandom& operator=(const ScriptedDecorRandom&) = delete;

    // Queues values in [0, 1].
    ScriptedDecorRandom& Then(std::initializer_list<float> values) {
        for (float v : values) _script.push_back(v);
        return *this;
    }
    // Queues the value making Range(min, max) return x.
    ScriptedDecorRandom& ThenRange(float min, float max, float x) {
        _script.push_back((x - min) / (max - min));
        return *this;
    }
    void SetFallback(float v) { _fallback = v; }
    // Draws made so far, and scripted ones not yet made.
    int Draws() const { return _draws; }
    size_t Left() const { return _script.size(); }

private:
    uint64_t Next() {
        ++_draws;
        float v = _fallback;
        if (!_script.empty()) {
            v = _script.front();
            _script.pop_front();
        }
        // Value() reads the top 24 bits over 2^24 - 1.
        constexpr double Max24 = (1u << 24) - 1;
        return static_cast<uint64_t>(std::llround(static_cast<double>(v) * Max24)) << 40;
    }

    std::deque<float> _script;
    float _fallback;
    int _draws = 0;
};

}  // namespace ZimbryCards::Testing
