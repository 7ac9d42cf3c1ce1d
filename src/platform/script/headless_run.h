#pragma once
// Plays a script without a screen: a headless host at the chosen size with the software
// renderer, booted by the caller (the application builds its canvas there), then the script.

#include <functional>
#include <optional>
#include <string>

#include "platform/gfx/geometry.h"

namespace ZimbryCards::Platform {

class HeadlessHost;
class SceneRenderer;

struct HeadlessRunOptions {
    std::string scriptPath;
    int width = 1080;
    int height = 1920;
    // Finds what a tap or press names when no node has that path (see ScriptRunner::Locator).
    std::function<std::optional<Vec2>(const std::string& name)> locate;
    // Renders only for the screenshots; for scenes that need no drawing to run (retained nodes).
    bool drawPicturedOnly = false;
};

// Finds "--script <file>" and an optional "--size <w>x<h>"; false when there is no script.
bool ParseScriptArguments(int argc, const char* const* argv, HeadlessRunOptions& out);

// 0 when the whole script ran and nothing was logged at error level (booting included), 1
// otherwise (a failure is reported on the log at error level). The renderer is the host's for the
// whole run, unless the options draw only the pictured frames.
int RunScriptHeadless(const HeadlessRunOptions& options, const std::function<void(HeadlessHost&, SceneRenderer&)>& boot);

}  // namespace ZimbryCards::Platform
