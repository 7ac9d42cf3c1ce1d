#pragma once
// Plays a script without a screen: a headless host at the chosen size with the software
// renderer, booted by the caller (the application builds its canvas there), then the script.

#include <functional>
#include <string>

namespace ZimbryCards::Platform {

class HeadlessHost;

struct HeadlessRunOptions {
    std::string scriptPath;
    int width = 1080;
    int height = 1920;
};

// Finds "--script <file>" and an optional "--size <w>x<h>"; false when there is no script.
bool ParseScriptArguments(int argc, const char* const* argv, HeadlessRunOptions& out);

// 0 when the whole script ran and nothing was logged at error level (booting included), 1
// otherwise (a failure is reported on the log at error level).
int RunScriptHeadless(const HeadlessRunOptions& options, const std::function<void(HeadlessHost&)>& boot);

}  // namespace ZimbryCards::Platform
