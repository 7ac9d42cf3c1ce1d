#pragma once
// A clock the test sets and moves by hand.
#include "core/base/time.h"
#include "core/clock.h"

namespace ZimbryCards::Testing {

class SettableClock final : public Core::IClock {
public:
    explicit SettableClock(Core::UtcTime now = Core::UtcTime::FromCivil(2024, 1, 1)) : _now(now) {}
    Core::UtcTime UtcNow() override { return _now; }
    void Set(Core::UtcTime now) { _now = now; }
    void Advance(Core::Duration d) { _now = _now + d; }

private:
    Core::UtcTime _now;
};

}  // namespace ZimbryCards::Testing
