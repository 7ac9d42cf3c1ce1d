#pragma once
// Opening a web address in the system browser. Tests swap the opener to record the addresses.
#include <functional>
#include <string>

namespace ZimbryCards::Platform {

class UrlOpener {
public:
    using Opener = std::function<void(const std::string&)>;

    // Opens the address; a failure is logged at warning level, never thrown.
    static void Open(const std::string& url);
    // Replaces the opener; empty restores the system browser.
    static void SetOpener(Opener opener);
    static void Reset() { SetOpener(nullptr); }
};

}  // namespace ZimbryCards::Platform
