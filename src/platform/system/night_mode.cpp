#include "platform/system/night_mode.h"

#include "core/base/errors.h"

namespace ZimbryCards::Platform {
namespace {

std::optional<bool>& Override() {
    static std::optional<bool> dark;
    return dark;
}

// The phone's UI mode; only the Android build has the bridge that can read it.
bool QueryPlatform() { throw Core::Error("pont Android indisponible sur cette plateforme"); }

}  // namespace

bool NightMode::SystemIsDark() {
    if (Override()) return *Override();
    return QueryPlatform();
}

void NightMode::SetOverride(std::optional<bool> dark) { Override() = dark; }

}  // namespace ZimbryCards::Platform
