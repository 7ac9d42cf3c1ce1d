#pragma once
// The only source of current UTC time for the rules.
#include "core/base/time.h"

namespace ZimbryCards::Core {

class IClock {
public:
    virtual ~IClock() = default;
    virtual UtcTime UtcNow() = 0;
};

// The system's current UTC time.
class SystemClock final : public IClock {
public:
    UtcTime UtcNow() override;
};

}  // namespace ZimbryCards::Core
