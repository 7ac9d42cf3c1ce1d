// Entry point of the game. Replaced by the application root once the app shell lands.
// "--script <file> [--size <w>x<h>]" plays a script headless and exits (see platform/script).
#include <cstdio>

#include "platform/script/headless_run.h"

int main(int argc, char** argv) {
    ZimbryCards::Platform::HeadlessRunOptions options;
    if (ZimbryCards::Platform::ParseScriptArguments(argc, argv, options))
        return ZimbryCards::Platform::RunScriptHeadless(options, nullptr);  // the application root boots here
    std::puts("Zimbry Cards");
    return 0;
}
