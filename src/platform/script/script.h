#pragma once
// Scripted runs: a text file, one command a line, played on a headless host with a
// simulated clock so any screen can be reached and pictured the way a player sees it.
//
//   tap <path of names>          press and release at the centre of that node (or of what the
//                                runner's locator finds under that name: an immediate-mode control)
//   press <path> | press <x> <y> hold the pointer down there
//   drag <dx> <dy> [seconds]     move the held pointer (default over 0.25 s)
//   release                      lift it
//   wait <seconds>               let simulated time pass
//   screenshot <file.png>        write the current frame
//   nodes [path]                 print the path of every active node (under that one), one a
//                                line, as tap and press take them
//   quit                         stop here
//
// A name in a path may end in "[n]" to pick the n-th node of that name among its siblings
// ("Contenu/Carte[2]"). Points and movements are screenshot pixels (origin top-left, y down).
// Blank lines and lines starting with "#" are skipped.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/geometry.h"

namespace ZimbryCards::Platform {

class HeadlessHost;

struct ScriptCommand {
    enum class Kind { Tap, Press, Drag, Release, Wait, Screenshot, Nodes, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;    // the node path (tap, press, nodes) or the file (screenshot)
    Vec2 value;          // the point (press) or the movement (drag)
    bool hasPoint = false;
    double seconds = 0;  // wait, drag
};

// Throws Core::FormatError naming the line of the first bad command.
std::vector<ScriptCommand> ParseScript(std::string_view text);

class ScriptRunner {
public:
    // Writes the last rendered frame to a PNG; false with a reason on failure.
    using Screenshot = std::function<bool(const std::string& path, std::string* error)>;

    // Where nodes prints its lines (standard output by default).
    using Output = std::function<void(const std::string& line)>;
    // Where a name that is no node of the scene lies, in screenshot pixels; nothing when unknown.
    using Locator = std::function<std::optional<Vec2>(const std::string& name)>;

    ScriptRunner(HeadlessHost& host, Screenshot screenshot, double frameSeconds = 1.0 / 60, Output output = nullptr);
    void SetLocator(Locator locator) { _locate = std::move(locator); }

    // Plays the commands; false at the first failure (see Error()).
    bool Run(const std::vector<ScriptCommand>& commands);
    const std::string& Error() const { return _error; }
    // True once a quit command (or the host's quit) stopped the run.
    bool Quit() const { return _quit; }

private:
    bool Execute(const ScriptCommand& c);
    bool NodeCentre(const ScriptCommand& c, Vec2& out);
    Vec2 FromShot(Vec2 p) const;
    bool Fail(const ScriptCommand& c, const std::string& why);
    void Frames(double seconds);

    bool PrintNodes(const ScriptCommand& c);

    HeadlessHost& _host;
    Screenshot _screenshot;
    Output _output;
    Locator _locate;
    double _frame;
    Vec2 _pointer;
    bool _held = false;
    bool _quit = false;
    std::string _error;
};

}  // namespace ZimbryCards::Platform
