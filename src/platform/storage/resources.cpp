#include "platform/storage/resources.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/base/errors.h"
#include "core/base/text.h"

namespace ZimbryCards::Platform {
namespace fs = std::filesystem;

namespace {

std::string& Override() {
    static std::string root;
    return root;
}

struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

}  // namespace

const std::string& Resources::Root() {
    static std::string fallback;
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("ZIMBRY_RESOURCE_DIR"); env && *env) {
        fallback = env;
    } else {
#ifdef ZC_RESOURCE_DIR
        fallback = ZC_RESOURCE_DIR;
#else
        fallback = "resources";
#endif
    }
    return fallback;
}

void Resources::SetRoot(const std::string& path) { Override() = path; }

std::string Resources::PathOf(const std::string& relative) { return (fs::path(Root()) / relative).string(); }

std::optional<std::string> Resources::ReadBytes(const std::string& relative) {
    std::unique_ptr<SDL_RWops, RwCloser> rw(SDL_RWFromFile(PathOf(relative).c_str(), "rb"));
    if (!rw) return std::nullopt;
    std::string bytes;
    const Sint64 size = SDL_RWsize(rw.get());
    if (size > 0) bytes.reserve(static_cast<size_t>(size));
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

std::vector<TextAsset> Resources::TextAssets(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> files;  // name, relative path
    std::error_code ec;
    for (fs::directory_iterator it(PathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path& p = it->path();
        const std::string ext = p.extension().string();
        if (ext != ".txt" && ext != ".json") continue;
        files.emplace_back(p.stem().string(), (fs::path(folder) / p.filename()).string());
    }
    // Two files can share a name ("a.json", "a.txt"): their paths settle the order, which neither
    // the directory listing nor std::sort would keep the same from one platform to the next.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return Core::OrdinalLess(a.first, b.first);
        return Core::OrdinalLess(a.second, b.second);
    });
    std::vector<TextAsset> assets;
    for (const auto& [name, relative] : files) {
        if (auto text = ReadBytes(relative)) assets.push_back(TextAsset{name, std::move(*text)});
    }
    return assets;
}

}  // namespace ZimbryCards::Platform
