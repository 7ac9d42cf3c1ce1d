#pragma once
// Whether the phone is in night mode. Only a phone can tell; elsewhere the query logs a
// warning and answers false (the light palette). Tests can inject an answer.
#include <functional>
#include <optional>

namespace ZimbryCards::Platform {

class NightMode {
public:
    // The phone's night mode; on a platform that cannot tell, logs
    // "[Thème] Mode du téléphone illisible : <reason>" at warning level and returns false.
    static bool SystemIsDark();
    // A fixed answer in place of the platform query (no warning then); nullopt restores it.
    static void SetOverride(std::optional<bool> dark);
    static void Reset() { SetOverride(std::nullopt); }
};

}  // namespace ZimbryCards::Platform
