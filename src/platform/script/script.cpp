/*
 * Turns script text into a list of commands and plays them on a headless host, one stepped frame
 * at a time. ParseScript reads the whole text before anything is played, so a malformed line stops
 * a script before its first command. Run then hands the commands to Execute in order, and each one
 * moves the pointer, steps the host or reports something. The pointer's place and whether it is
 * held stay in the runner between commands, which is how a drag or release continues an earlier
 * press. Failures while playing go through Fail, which keeps the message for Error() and logs it.
 */
#include "platform/script/script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/base/errors.h"
#include "platform/host/headless_host.h"
#include "platform/system/log.h"

namespace ZimbryCards::Platform {

namespace {

// The result is a view into the caller's text, not a copy. Dropping '\r' lets files with Windows
// line ends parse like the others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole token must be a number: "12px" is refused because strtod stops before its end, and
// "inf", "nan" or "1e999" because the value is not finite. The output may be overwritten even when
// the result is false.
bool ParseNumber(const std::string& token, double& out) {
    if (token.empty()) return false;
    char* end = nullptr;
    out = std::strtod(token.c_str(), &end);
    return end == token.c_str() + token.size() && std::isfinite(out);
}

std::vector<std::string> Tokens(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

[[noreturn]] void Bad(int line, const std::string& why) {
    throw Core::FormatError("script, ligne " + std::to_string(line) + " : " + why);
}

}  // namespace

std::vector<ScriptCommand> ParseScript(std::string_view text) {
    std::vector<ScriptCommand> out;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = Trim(text.substr(0, nl));
        // A last line without a newline empties the text, which ends the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before blank lines and remarks are skipped, so that messages give the line
        // number an editor shows.
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        const size_t sp = line.find_first_of(" \t");
        const std::string word(line.substr(0, sp));
        // The rest of the line is kept whole beside its tokens, so a path or file name may contain
        // spaces.
        const std::string_view rest = sp == std::string_view::npos ? std::string_view{} : Trim(line.substr(sp));
        const std::vector<std::string> args = Tokens(rest);
        ScriptCommand c;
        c.line = lineNo;
        double a = 0, b = 0, s = 0;
        if (word == "tap") {
            if (rest.empty()) Bad(lineNo, "tap attend le chemin d'un nœud");
            c.kind = ScriptCommand::Kind::Tap;
            c.text = std::string(rest);
        } else if (word == "press") {
            c.kind = ScriptCommand::Kind::Press;
            // Exactly two numbers make a point: "press 100 200" is a position, while "press Carte
            // 2" fails on its first token and is taken as a path.
            if (args.size() == 2 && ParseNumber(args[0], a) && ParseNumber(args[1], b)) {
                c.value = {static_cast<float>(a), static_cast<float>(b)};
                c.hasPoint = true;
            } else if (!rest.empty()) {
                c.text = std::string(rest);
            } else {
                Bad(lineNo, "press attend un chemin ou x y");
            }
        } else if (word == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            // The count is tested first, so the tokens read after it exist.
            if ((args.size() != 2 && args.size() != 3) || !ParseNumber(args[0], a) || !ParseNumber(args[1], b))
                Bad(lineNo, "drag attend dx dy [secondes]");
            c.seconds = 0.25;
            if (args.size() == 3 && (!ParseNumber(args[2], s) || s < 0)) Bad(lineNo, "durée invalide");
            if (args.size() == 3) c.seconds = s;
            c.value = {static_cast<float>(a), static_cast<float>(b)};
        } else if (word == "release") {
            c.kind = ScriptCommand::Kind::Release;
        } else if (word == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (args.size() != 1 || !ParseNumber(args[0], s) || s < 0) Bad(lineNo, "wait attend des secondes");
            c.seconds = s;
        } else if (word == "screenshot") {
            if (rest.empty()) Bad(lineNo, "screenshot attend un fichier");
            c.kind = ScriptCommand::Kind::Screenshot;
            c.text = std::string(rest);
        } else if (word == "nodes") {
            c.kind = ScriptCommand::Kind::Nodes;
            c.text = std::string(rest);
        } else if (word == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            Bad(lineNo, "commande inconnue « " + word + " »");
        }
        out.push_back(std::move(c));
    }
    return out;
}

// A frame length that is not positive becomes 1/60 s: Frames needs time to advance to finish, and
// drag divides by this value.
ScriptRunner::ScriptRunner(HeadlessHost& host, Screenshot screenshot, double frameSeconds, Output output)
    : _host(host),
      _screenshot(std::move(screenshot)),
      _output(output ? std::move(output) : Output([](const std::string& line) { std::printf("%s\n", line.c_str()); })),
      _frame(frameSeconds > 0 ? frameSeconds : 1.0 / 60) {}

// Script points have y down from the top, the host has y up from the bottom. On a screen 1920
// high, y = 100 becomes 1820.
Vec2 ScriptRunner::FromShot(Vec2 p) const { return {p.x, static_cast<float>(_host.Screen().height) - p.y}; }

bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& why) {
    _error = "script, ligne " + std::to_string(c.line) + " : " + why;
    Log::Error(_error);
    return false;
}

void ScriptRunner::Frames(double seconds) {
    const double end = _host.Now() + seconds - 1e-9;
    do {
        _host.Step(_frame);
    } while (_host.Now() < end && !_host.QuitRequested());
}

namespace {

// "Carte[3]": the name and the position (from 1) among the siblings of that name.
bool SplitIndex(std::string_view segment, std::string_view& name, size_t& index) {
    // The shortest valid form has four characters, as in "A[1]".
    if (segment.size() < 4 || segment.back() != ']') return false;
    const size_t open = segment.rfind('[');
    if (open == std::string_view::npos || open == 0 || open + 2 > segment.size() - 1) return false;
    size_t n = 0;
    for (size_t i = open + 1; i + 1 < segment.size(); ++i) {
        // Testing n before it is multiplied keeps a long run of digits from overflowing.
        if (segment[i] < '0' || segment[i] > '9' || n > 100000) return false;
        n = n * 10 + static_cast<size_t>(segment[i] - '0');
    }
    if (n == 0) return false;
    name = segment.substr(0, open);
    index = n;
    return true;
}

// Like the scene's Find, but among live nodes only, and a name followed by "[n]" picks the n-th
// live sibling of that name. Names holding "/" still resolve.
Node* FindLive(const std::vector<Node*>& nodes, std::string_view path) {
    // Literal names are tried first, so a node really named "Carte[2]" wins over the second
    // "Carte". When the rest of the path is not found under one node, the search goes on with the
    // next sibling that matches.
    for (Node* node : nodes) {
        if (node->IsDestroyed()) continue;
        const std::string& name = node->Name();
        if (path.size() < name.size() || path.compare(0, name.size(), name) != 0) continue;
        if (path.size() == name.size()) return node;
        if (path[name.size()] != '/') continue;
        if (Node* found = FindLive(node->Children(), path.substr(name.size() + 1))) return found;
    }
    const size_t slash = path.find('/');
    std::string_view name;
    size_t index = 0;
    if (!SplitIndex(path.substr(0, slash), name, index)) return nullptr;
    for (Node* node : nodes) {
        // The countdown comes last in the test, so only live nodes of that name use it up. For
        // "Carte[2]" the first match brings index to 1 and the second to 0, which selects it.
        if (node->IsDestroyed() || node->Name() != name || --index != 0) continue;
        if (slash == std::string_view::npos) return node;
        return FindLive(node->Children(), path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace

// Gives the point in the host's coordinates. An inactive node counts as not found, so the locator
// is asked for it too; the locator answers in screenshot pixels, hence the conversion.
bool ScriptRunner::NodeCentre(const ScriptCommand& c, Vec2& out) {
    Node* n = FindLive(_host.GetScene().Roots(), c.text);
    if (!n || !n->ActiveInHierarchy()) {
        if (const std::optional<Vec2> p = _locate ? _locate(c.text) : std::nullopt) {
            out = FromShot(*p);
            return true;
        }
        return Fail(c, "nœud introuvable « " + c.text + " »");
    }
    out = n->Transform().TransformPoint(n->Transform().LocalRect().Center());
    return true;
}

bool ScriptRunner::PrintNodes(const ScriptCommand& c) {
    std::vector<Node*> from;
    if (c.text.empty()) {
        from = _host.GetScene().Roots();
    } else {
        Node* n = _host.GetScene().Find(c.text);
        if (!n || !n->ActiveInHierarchy()) return Fail(c, "nœud introuvable « " + c.text + " »");
        from.push_back(n);
    }
    // A std::function, so that the lambda can call itself. An inactive node hides everything below
    // it.
    const std::function<void(Node&)> print = [&](Node& n) {
        if (!n.ActiveInHierarchy()) return;
        _output(n.Path());
        for (Node* child : n.Children()) print(*child);
    };
    for (Node* n : from) print(*n);
    return true;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Tap: {
            Vec2 p;
            // The target is resolved before the pointer is touched, so a failed tap leaves a held
            // press as it was.
            if (!NodeCentre(c, p)) return false;
            // A press still held is lifted where it was, so the host gets an up before the next
            // down.
            if (_held) _host.PointerUp(_pointer);
            _host.PointerDown(p);
            _host.PointerUp(p);
            _pointer = p;
            _held = false;
            Frames(_frame);
            return true;
        }
        case K::Press: {
            // This value only counts when the command gave a point; otherwise NodeCentre replaces
            // it.
            Vec2 p = FromShot(c.value);
            if (!c.hasPoint && !NodeCentre(c, p)) return false;
            if (_held) _host.PointerUp(_pointer);
            _host.PointerDown(p);
            _pointer = p;
            _held = true;
            Frames(_frame);
            return true;
        }
        case K::Drag: {
            if (!_held) return Fail(c, "drag sans press");
            const Vec2 from = _pointer;
            // A movement only needs its y sign turned, without the screen height that a point
            // needs.
            const Vec2 by{c.value.x, -c.value.y};
            // The default 0.25 s at 1/60 s gives 15 moves, one a frame. A duration of zero still
            // gives one, which jumps the whole way.
            const int steps = std::max(1, static_cast<int>(std::lround(c.seconds / _frame)));
            for (int i = 1; i <= steps; ++i) {
                // Computed from the start point rather than added up, so rounding does not build
                // up over the steps.
                _pointer = from + by * (static_cast<float>(i) / steps);
                _host.PointerMove(_pointer);
                Frames(_frame);
            }
            return true;
        }
        case K::Release:
            if (!_held) return Fail(c, "release sans press");
            _host.PointerUp(_pointer);
            _held = false;
            Frames(_frame);
            return true;
        case K::Wait:
            Frames(c.seconds);
            return true;
        case K::Screenshot: {
            _host.RequestDraw();  // a run may draw only the frames it pictures
            Frames(_frame);       // the picture shows everything the previous command changed
            std::string why;
            if (!_screenshot) return Fail(c, "pas de rendu pour la capture");
            if (!_screenshot(c.text, &why)) return Fail(c, "capture impossible : " + why);
            Log::Info("capture écrite : " + c.text);
            return true;
        }
        case K::Nodes:
            return PrintNodes(c);
        case K::Quit:
            _quit = true;
            return true;
    }
    return true;
}

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    _error.clear();
    for (const ScriptCommand& c : commands) {
        // Tested before each command, so a quit asked for by the script or the host skips the rest
        // and still counts as success. The flag is not cleared here: a later Run on the same
        // runner stops at once.
        if (_quit || _host.QuitRequested()) {
            _quit = true;
            break;
        }
        if (!Execute(c)) return false;
    }
    return true;
}

}  // namespace ZimbryCards::Platform
