/*
 * Holds the ZC_VERSION macro as a string built on the first call; compilation stops without the
 * macro.
 */
#include "platform/system/app_info.h"

#ifndef ZC_VERSION
#error "ZC_VERSION comes from the project version in the top-level CMakeLists.txt"
#endif

namespace ZimbryCards::Platform {

const std::string& AppVersion() {
    static const std::string version = ZC_VERSION;
    return version;
}

}  // namespace ZimbryCards::Platform
