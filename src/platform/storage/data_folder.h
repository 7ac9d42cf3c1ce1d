#pragma once
// The per-user data folder and whole-file access inside it. Every failure throws Core::IoError
// with a French message naming the file. Writes go through a Disk (the machine's by default),
// so that a test can make them fail.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/storage/disk.h"

namespace ZimbryCards::Platform {

class DataFolder {
public:
    // Names the application whose per-user folder SDL's pref path gives; the application sets it
    // before the folder is first used.
    static void SetApplication(std::string organisation, std::string application);
    // The folder's path: $ZIMBRY_DATA_DIR when set, else SDL's pref path for the application. Its
    // creation is tried on first use; a folder that cannot be made still gives its path, and writes
    // in it fail until Ensure succeeds. Throws Core::IoError only when there is no path at all (no
    // application named, or the platform gives none; tried again at the next call).
    static const std::string& Root();
    // Uses another folder (its creation is tried); an empty path goes back to the default.
    static void SetRoot(const std::string& path);
    static void Reset() { SetRoot(""); }
    // Root joined with a file name by the platform's separator.
    static std::string PathOf(const std::string& name);
    // Makes the folder and its missing parents; throws when it cannot (a file in the way, a
    // parent that refuses).
    static void Ensure(Disk& disk = Disk::Real());
};

enum class FileKind { Missing, File, Folder, Other };

class Files {
public:
    // A regular file is there.
    static bool Exists(const std::string& path);
    // What is at the path (through links, as a read would see it).
    static FileKind KindOf(const std::string& path);
    // The file's size in bytes.
    static uint64_t Size(const std::string& path);
    static std::string ReadAllText(const std::string& path);
    // Creates or truncates the file.
    static void WriteAllText(const std::string& path, const std::string& text, Disk& disk = Disk::Real());
    // Replaces the file atomically: writes tempPath (path + ".tmp" when empty), flushes it to disk,
    // renames it over path and flushes the folder. Readers see the old or the new text, never a mix.
    // A failed write or rename removes the temporary file.
    static void WriteAllTextAtomic(const std::string& path, const std::string& text, const std::string& tempPath = "",
                                   Disk& disk = Disk::Real());
    // Removes the file; a missing file is not an error.
    static void Delete(const std::string& path);
    // Moves a file by renaming it (no space needed); fails when the destination already exists.
    static void Move(const std::string& from, const std::string& to, Disk& disk = Disk::Real());
    // Copies through `to` + ".tmp", flushed and renamed into place: the destination is whole or
    // left as it was, and a failed copy leaves no temporary file.
    static void Copy(const std::string& from, const std::string& to, bool overwrite, Disk& disk = Disk::Real());

    // Runs between the flushed temporary file and the rename of an atomic write or copy. A hook that
    // throws stands for a crash at the worst moment.
    static void SetAtomicWriteHook(std::function<void(const std::string& tempPath)> hook);
};

}  // namespace ZimbryCards::Platform
