#pragma once
// The per-user data folder and whole-file access inside it. Every failure throws Core::IoError
// with a French message naming the file.
#include <functional>
#include <string>

namespace ZimbryCards::Platform {

class DataFolder {
public:
    // Names the application whose per-user folder SDL's pref path gives; the application sets it
    // before the folder is first used.
    static void SetApplication(std::string organisation, std::string application);
    // The folder's path, created on first use: $ZIMBRY_DATA_DIR when set, else SDL's pref path for
    // the application (Core::IoError when none was named).
    static const std::string& Root();
    // Uses another folder (created when missing); an empty path goes back to the default.
    static void SetRoot(const std::string& path);
    static void Reset() { SetRoot(""); }
    // Root joined with a file name by the platform's separator.
    static std::string PathOf(const std::string& name);
};

class Files {
public:
    static bool Exists(const std::string& path);
    static std::string ReadAllText(const std::string& path);
    // Creates or truncates the file.
    static void WriteAllText(const std::string& path, const std::string& text);
    // Replaces the file atomically: writes tempPath (path + ".tmp" when empty), flushes it to disk,
    // renames it over path and flushes the folder. Readers see the old or the new text, never a mix.
    static void WriteAllTextAtomic(const std::string& path, const std::string& text,
                                   const std::string& tempPath = "");
    // Removes the file; a missing file is not an error.
    static void Delete(const std::string& path);
    // Moves a file; fails when the destination already exists.
    static void Move(const std::string& from, const std::string& to);
    static void Copy(const std::string& from, const std::string& to, bool overwrite);

    // Runs between the flushed temporary file and the rename of an atomic write. A hook that
    // throws stands for a crash at the worst moment.
    static void SetAtomicWriteHook(std::function<void(const std::string& tempPath)> hook);
};

}  // namespace ZimbryCards::Platform
