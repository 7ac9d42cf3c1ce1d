#include "platform/system/app_info.h"

namespace ZimbryCards::Platform {

const std::string& AppVersion() {
    // Kept in step with the project version in the top-level CMakeLists.txt.
    static const std::string version = "0.1.0";
    return version;
}

}  // namespace ZimbryCards::Platform
