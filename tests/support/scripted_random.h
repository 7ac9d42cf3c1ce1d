#pragma once
// A random source that plays a script and checks the kind (and bound) of every draw in order.
// A mismatch or a draw past the end of the script fails the running test.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "core/random_source.h"

namespace ZimbryCards::Testing {

class ScriptedRandom final : public Core::IRandomSource {
public:
    // Queues a NextDouble that returns `value`.
    ScriptedRandom& D(double value) {
        _script.push_back({Kind::Double, value, 0, std::nullopt});
        return *this;
    }
    // Queues `count` NextDouble draws that return `value`.
    ScriptedRandom& Ds(int count, double value) {
        for (int i = 0; i < count; ++i) D(value);
        return *this;
    }
    // Queues a NextInt(expectedMax) that returns `value`.
    ScriptedRandom& I(int expectedMax, int value) {
        _script.push_back({Kind::Int, 0, value, expectedMax});
        return *this;
    }
    // Queues a NextInt with any bound that returns `value`.
    ScriptedRandom& AnyI(int value) {
        _script.push_back({Kind::Int, 0, value, std::nullopt});
        return *this;
    }

    double NextDouble() override {
        ++_calls;
        if (_script.empty()) {
            ADD_FAILURE() << "draw " << _calls << ": NextDouble() past the end of the script";
            return 0.999999;
        }
        const Step step = _script.front();
        _script.pop_front();
        if (step.kind != Kind::Double) {
            ADD_FAILURE() << "draw " << _calls << ": NextDouble() where the script expects NextInt";
            return 0.999999;
        }
        return step.d;
    }

    int NextInt(int maxExclusive) override {
        ++_calls;
        if (_script.empty()) {
            ADD_FAILURE() << "draw " << _calls << ": NextInt(" << maxExclusive << ") past the end of the script";
            return 0;
        }
        const Step step = _script.front();
        _script.pop_front();
        if (step.kind != Kind::Int) {
            ADD_FAILURE() << "draw " << _calls << ": NextInt(" << maxExclusive
                          << ") where the script expects NextDouble";
            return 0;
        }
        if (step.max && *step.max != maxExclusive)
            ADD_FAILURE() << "draw " << _calls << ": NextInt(" << maxExclusive << ") where the script expects NextInt("
                          << *step.max << ")";
        return step.i;
    }

    // Draws made so far.
    int Calls() const { return _calls; }
    // Scripted draws not yet made.
    size_t Left() const { return _script.size(); }
    bool Done() const { return _script.empty(); }

private:
    enum class Kind { Double, Int };
    struct Step {
        Kind kind;
        double d;
        int i;
        std::optional<int> max;
    };
    std::deque<Step> _script;
    int _calls = 0;
};

}  // namespace ZimbryCards::Testing
