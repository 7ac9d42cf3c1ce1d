#pragma once
// Read-only application resources. Every file is read through SDL's RWops so that the same
// code reads from an application package or a preloaded archive on other platforms.
#include <optional>
#include <string>
#include <vector>

namespace ZimbryCards::Platform {

struct TextAsset {
    std::string name;  // file name without its extension
    std::string text;
};

class Resources {
public:
    // $ZIMBRY_RESOURCE_DIR when set, else the folder the build gathers resources into.
    static const std::string& Root();
    // Uses another root; an empty path goes back to the default.
    static void SetRoot(const std::string& path);
    static void Reset() { SetRoot(""); }

    // Root joined with a relative resource path ("Polices/Texte.ttf").
    static std::string PathOf(const std::string& relative);
    // The whole file, or nullopt when the resource does not exist.
    static std::optional<std::string> ReadBytes(const std::string& relative);
    // Like ReadBytes, but a missing resource throws Core::IoError.
    static std::string ReadRequired(const std::string& relative);
    // The names of the files directly in a folder ("Cartes"), in ordinal order; empty when the
    // folder is missing. They come from the root's index, written by the build, since inside an
    // application package or a browser's archive there is no folder to walk; a root without an
    // index (a plain folder, as tests make) is walked.
    static std::vector<std::string> List(const std::string& folder);
    // The text assets (.txt, .json) directly in a folder, in ordinal order of their names, and of
    // their file names between two of the same name; empty when the folder is missing.
    static std::vector<TextAsset> TextAssets(const std::string& folder);

    // The index at the root: every resource's path from the root, "/"-separated, one a line.
    static constexpr const char* IndexName = "index.txt";
};

}  // namespace ZimbryCards::Platform
