/*
 * Locates resources under a root folder, reads them through SDL and lists folders from an index
 * or, without one, from the file system. The root is looked up again on each access, so SetRoot
 * affects later reads and listings. TextAssets builds on List for the names and on ReadBytes for
 * both the index and the contents.
 */
#include "platform/storage/resources.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include "core/base/errors.h"
#include "core/base/text.h"

namespace ZimbryCards::Platform {
namespace fs = std::filesystem;

namespace {

// Empty means that no override is set, and Root then returns its fallback.
std::string& Override() {
    static std::string root;
    return root;
}

// "Cartes" or "Cartes/" as "Cartes/"; the root as "".
std::string FolderPrefix(std::string folder) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // The trailing slash keeps "Cartes" from also matching paths such as "Cartes2/a.txt".
    if (!folder.empty()) folder += '/';
    return folder;
}

struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

}  // namespace

const std::string& Resources::Root() {
    // Settled once, so helper threads reading resources at start-up never see it rewritten.
    static const std::string fallback = [] {
        if (const char* env = std::getenv("ZIMBRY_RESOURCE_DIR"); env && *env) return std::string(env);
#ifdef ZC_RESOURCE_DIR
        return std::string(ZC_RESOURCE_DIR);
#else
        return std::string("resources");
#endif
    }();
    if (!Override().empty()) return Override();
    return fallback;
}

void Resources::SetRoot(const std::string& path) { Override() = path; }

// An absolute path given as relative would replace the root, as fs::path's "/" operator does, so
// callers pass paths without a leading slash.
std::string Resources::PathOf(const std::string& relative) { return (fs::path(Root()) / relative).string(); }

std::optional<std::string> Resources::ReadBytes(const std::string& relative) {
    std::unique_ptr<SDL_RWops, RwCloser> rw(SDL_RWFromFile(PathOf(relative).c_str(), "rb"));
    if (!rw) return std::nullopt;
    std::string bytes;
    // A folder opens as a file whose size is nonsense; only a plausible size is reserved.
    const Sint64 size = SDL_RWsize(rw.get());
    // The size is only a hint for the allocation; the loop below reads until SDL returns 0,
    // whatever size was reported.
    if (size > 0 && size <= std::numeric_limits<int32_t>::max()) bytes.reserve(static_cast<size_t>(size));
    char buffer[16384];
    for (;;) {
        const size_t n = SDL_RWread(rw.get(), buffer, 1, sizeof buffer);
        if (n == 0) break;
        bytes.append(buffer, n);
    }
    return bytes;
}

std::string Resources::ReadRequired(const std::string& relative) {
    auto bytes = ReadBytes(relative);
    if (!bytes) throw Core::IoError("Ressource introuvable : " + relative);
    return std::move(*bytes);
}

std::vector<std::string> Resources::List(const std::string& folder) {
    const std::string prefix = FolderPrefix(folder);
    std::vector<std::string> names;
    // When an index exists it alone decides: a folder it does not mention lists as empty, even if
    // it is on disk.
    if (const auto index = ReadBytes(IndexName)) {
        std::string_view rest = *index;
        while (!rest.empty()) {
            const size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // The name must be longer than the prefix, which also drops blank lines when listing
            // the root, whose prefix is empty.
            if (line.size() <= prefix.size() || line.substr(0, prefix.size()) != prefix) continue;
            const std::string_view name = line.substr(prefix.size());
            // Keeps direct children only: for "Cartes/", the line "Cartes/a.json" gives "a.json",
            // while "Cartes/sub/b.json" leaves "sub/b.json" and is skipped.
            if (name.find('/') == std::string_view::npos) names.emplace_back(name);
        }
    } else {
        std::error_code ec;
        // The error_code overloads make a missing folder end the loop at once with no names, where
        // the others would throw.
        for (fs::directory_iterator it(PathOf(folder), ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), Core::OrdinalLessThan());
    // unique removes only neighbouring duplicates, so it relies on the sort just before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<TextAsset> Resources::TextAssets(const std::string& folder) {
    struct File {
        std::string name, fileName;
    };
    // List orders whole file names, where '-' sorts before '.', so "a-b.txt" precedes "a.txt";
    // hence the second sort below, on bare names.
    std::vector<File> files;
    for (std::string& fileName : List(folder)) {
        const size_t dot = fileName.find_last_of('.');
        // Skips names without an extension, and those like ".txt" that would leave an empty asset
        // name.
        if (dot == std::string::npos || dot == 0) continue;
        const std::string_view ext = std::string_view(fileName).substr(dot);
        if (ext != ".txt" && ext != ".json") continue;
        std::string name = fileName.substr(0, dot);
        // ext views fileName's characters, so it must not be used after this move.
        files.push_back({std::move(name), std::move(fileName)});
    }
    // Names first, so that "a-b" comes after "a" as the names say; the file name settles a tie, so
    // the order never depends on how the folder lists them.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) {
        if (a.name != b.name) return Core::OrdinalLess(a.name, b.name);
        return Core::OrdinalLess(a.fileName, b.fileName);
    });
    const std::string prefix = FolderPrefix(folder);
    std::vector<TextAsset> assets;
    for (File& file : files) {
        // A listed file that cannot be opened is left out, without an error.
        if (auto text = ReadBytes(prefix + file.fileName)) assets.push_back(TextAsset{std::move(file.name), std::move(*text)});
    }
    return assets;
}

}  // namespace ZimbryCards::Platform
