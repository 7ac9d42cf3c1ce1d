#pragma once
// Facts about the build and the device: version string and build flags.
#include <string>

namespace ZimbryCards::Platform {

// The application's version string, as shown in the settings.
const std::string& AppVersion();

// True on a phone (Android or iOS build).
constexpr bool IsMobilePlatform() {
#if defined(__ANDROID__) || defined(ZC_IOS)
    return true;
#else
    return false;
#endif
}

// True in a debug build (the counterpart of running inside an editor or a debug player).
constexpr bool IsEditorOrDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace ZimbryCards::Platform
