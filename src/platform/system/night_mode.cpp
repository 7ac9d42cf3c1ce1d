#include "platform/system/night_mode.h"

#include <stdexcept>
#include <string>

#include "platform/system/log.h"

namespace ZimbryCards::Platform {
namespace {

std::optional<bool>& Override() {
    static std::optional<bool> dark;
    return dark;
}

// The phone's UI mode; only the Android build has the bridge that can read it.
bool QueryPlatform() {
    throw std::runtime_error("pont Android indisponible sur cette plateforme");
}

}  // namespace

bool NightMode::SystemIsDark() {
    if (Override()) return *Override();
    try {
        return QueryPlatform();
    } catch (const std::exception& e) {
        Log::Warning(std::string("[Thème] Mode du téléphone illisible : ") + e.what());
        return false;
    }
}

void NightMode::SetOverride(std::optional<bool> dark) { Override() = dark; }

}  // namespace ZimbryCards::Platform
