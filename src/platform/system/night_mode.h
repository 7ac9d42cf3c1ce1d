#pragma once
// Whether the phone is in night mode. Only a phone can tell; elsewhere the query throws and the
// caller decides what that means. Tests can inject an answer.
#include <functional>
#include <optional>

namespace ZimbryCards::Platform {

class NightMode {
public:
    // The phone's night mode; throws Core::Error, naming the reason, on a platform that cannot tell.
    static bool SystemIsDark();
    // A fixed answer in place of the platform query; nullopt restores it.
    static void SetOverride(std::optional<bool> dark);
    static void Reset() { SetOverride(std::nullopt); }
};

}  // namespace ZimbryCards::Platform
