/*
 * Finds the per-user data folder and reads, writes, replaces, moves and copies whole files. The
 * root path, the application's names and the atomic write hook live in one shared state; the root
 * is resolved on first use and kept until SetRoot changes it. Writes, renames and folder creation
 * go through the Disk in use, while reads and stat calls go straight to the system. Atomic writes
 * and copies share one path: fill a temporary file, flush and close it, run the hook, rename, then
 * flush the folder. System errors become IoError with the errno text.
 */
#include "platform/storage/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/base/errors.h"

namespace ZimbryCards::Platform {
namespace fs = std::filesystem;
using Core::IoError;

namespace {

// An empty root means that it has not been resolved yet.
struct State {
    std::string root;
    std::string organisation, application;
    std::function<void(const std::string&)> atomicHook;
};

// Built at the first call, so it is ready even for code that runs during static initialisation.
State& S() {
    static State s;
    return s;
}

std::string DefaultRoot() {
    // A variable that is set but empty is ignored. When it has a value, no application name is
    // needed.
    if (const char* env = std::getenv("ZIMBRY_DATA_DIR"); env && *env) return env;
    if (S().application.empty()) throw IoError("Dossier de données inconnu : l'application ne s'est pas nommée");
    // SDL allocates this string and SDL_free must release it; the return below copies it first.
    std::unique_ptr<char, decltype(&SDL_free)> pref(
        SDL_GetPrefPath(S().organisation.c_str(), S().application.c_str()), SDL_free);
    if (!pref) throw IoError(std::string("Dossier de données introuvable : ") + SDL_GetError());
    return pref.get();
}

// Stops at one character so that "/" stays itself, while "/data//" becomes "/data".
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw IoError(what + " " + path + " : " + std::strerror(err));
}

// Makes the folder and its missing parents; 0, or the errno of the first step that failed.
int MakeFolders(const fs::path& path, Disk& disk) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    const fs::path parent = path.parent_path();
    // The recursion ends at an empty parent (above "a" in "a/b") or at the root, which is its own
    // parent.
    if (!parent.empty() && parent != path)
        if (const int err = MakeFolders(parent, disk)) return err;
    // EEXIST is accepted because another process may have made the folder since the stat. It also
    // covers a trailing separator: the parent of "a/b/" is "a/b", which has just been made.
    if (disk.MakeFolder(path.string()) != 0 && errno != EEXIST) return errno;
    return 0;
}

void EnsureFolder(const std::string& path, Disk& disk) {
    if (const int err = MakeFolders(path, disk)) Fail("Impossible de créer le dossier", path, err);
}

// A descriptor opened through a Disk and closed by it on scope exit.
class Descriptor {
public:
    // Takes over the descriptor. A negative one, from a failed open, is allowed and never closed;
    // the caller tests get().
    Descriptor(Disk& disk, int fd) : disk_(disk), fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) disk_.Close(fd_);
    }
    // Two copies would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the error a deferred write may only show here.
    int Close() {
        const int r = disk_.Close(fd_);
        // Cleared even when closing failed, so that the destructor does not close it again.
        fd_ = -1;
        return r;
    }

private:
    Disk& disk_;
    int fd_;
};

// A write may take only part of the data: if 6 of 10 bytes go through, the next call sends the
// last 4. An interrupted call is simply tried again.
void WriteAll(Disk& disk, int fd, const char* data, size_t size, const std::string& path) {
    size_t done = 0;
    while (done < size) {
        const long n = disk.Write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Écriture impossible de", path, errno);
        }
        done += static_cast<size_t>(n);
    }
}

// Writes the file from the chunks that `next` hands out (an empty chunk ends them).
template <class Next>
void WriteFile(Disk& disk, const std::string& path, bool sync, Next next) {
    Descriptor fd(disk, disk.Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) Fail("Écriture impossible de", path, errno);
    for (std::string_view chunk = next(); !chunk.empty(); chunk = next())
        WriteAll(disk, fd.get(), chunk.data(), chunk.size(), path);
    if (sync && disk.Sync(fd.get()) != 0) Fail("Écriture impossible de", path, errno);
    // Closed explicitly because the destructor drops the result, and with it a late write error.
    if (fd.Close() != 0) Fail("Écriture impossible de", path, errno);
}

// Hands out the text once, then an empty chunk to end the file. An empty text ends it at once and
// leaves an empty file.
void WriteText(Disk& disk, const std::string& path, const std::string& text, bool sync) {
    bool given = false;
    WriteFile(disk, path, sync, [&]() -> std::string_view {
        if (given) return {};
        given = true;
        return text;
    });
}

void SyncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    // A bare file name has no parent part; its folder is the current one.
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems refuse to sync a folder; the rename itself has happened.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes `temp` with `write`, then renames it over `path`; a write or rename that fails removes
// the temporary file. A hook that throws something else stands for a crash and leaves it.
template <class Write>
void ReplaceThroughTemp(Disk& disk, const std::string& path, const std::string& temp, Write write) {
    try {
        // The write must have closed the temporary file before the rename, or the new name could
        // show unfinished content. A rename that fails throws inside the try, so it is cleaned up
        // like a failed write.
        write();
        if (S().atomicHook) S().atomicHook(temp);
        if (disk.Rename(temp, path) != 0) Fail("Remplacement impossible de", path, errno);
    } catch (const IoError&) {
        ::unlink(temp.c_str());
        throw;
    }
    // Flushing the folder is what makes the rename itself last through a power cut, where the file
    // system supports it.
    SyncFolderOf(path);
}

}  // namespace

// Only DefaultRoot reads these names, so a root already resolved does not change.
void DataFolder::SetApplication(std::string organisation, std::string application) {
    S().organisation = std::move(organisation);
    S().application = std::move(application);
}

const std::string& DataFolder::Root() {
    if (S().root.empty()) {
        std::string root = WithoutTrailingSeparator(DefaultRoot());
        MakeFolders(root, Disk::Real());  // a failure shows when the folder is written
        S().root = root;
    }
    // The reference is to the shared string, so a later SetRoot changes what its holder sees.
    return S().root;
}

// An empty path clears the stored root, and the next Root() works out the default again.
void DataFolder::SetRoot(const std::string& path) {
    if (!path.empty()) MakeFolders(path, Disk::Real());
    S().root = path.empty() ? std::string() : WithoutTrailingSeparator(path);
}

// An absolute name replaces the root instead of being added to it, as std::filesystem joins paths.
std::string DataFolder::PathOf(const std::string& name) { return (fs::path(Root()) / name).string(); }

void DataFolder::Ensure(Disk& disk) { EnsureFolder(Root(), disk); }

bool Files::Exists(const std::string& path) { return KindOf(path) == FileKind::File; }

FileKind Files::KindOf(const std::string& path) {
    struct stat st {};
    // Any failure of stat reads as Missing, not just an absent file.
    if (::stat(path.c_str(), &st) != 0) return FileKind::Missing;
    if (S_ISREG(st.st_mode)) return FileKind::File;
    if (S_ISDIR(st.st_mode)) return FileKind::Folder;
    return FileKind::Other;
}

uint64_t Files::Size(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) Fail("Lecture impossible de", path, errno);
    return static_cast<uint64_t>(st.st_size);
}

std::string Files::ReadAllText(const std::string& path) {
    Descriptor fd(Disk::Real(), ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) Fail("Lecture impossible de", path, errno);
    std::string text;
    // Sized once from the file, so that a large file is not held twice while the text grows.
    struct stat st {};
    // The size is only a hint for the allocation. Reading goes on until read returns 0, so a file
    // that grows or reports size 0 is still read to its end.
    if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) text.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Lecture impossible de", path, errno);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// Writes in place without a flush, so a failure part way leaves a partial file; WriteAllTextAtomic
// keeps the old one.
void Files::WriteAllText(const std::string& path, const std::string& text, Disk& disk) {
    WriteText(disk, path, text, false);
}

void Files::WriteAllTextAtomic(const std::string& path, const std::string& text, const std::string& tempPath,
                               Disk& disk) {
    // A rename cannot cross file systems, so a given tempPath must be on the same one as the
    // destination.
    const std::string temp = tempPath.empty() ? path + ".tmp" : tempPath;
    ReplaceThroughTemp(disk, path, temp, [&] { WriteText(disk, temp, text, true); });
}

void Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) throw IoError("Suppression impossible de " + path + " : " + ec.message());
}

void Files::Move(const std::string& from, const std::string& to, Disk& disk) {
    if (!Exists(from)) Fail("Déplacement impossible de", from, ENOENT);
    // Checked first because rename would silently replace an existing file.
    if (KindOf(to) != FileKind::Missing) Fail("Déplacement impossible vers", to, EEXIST);
    if (disk.Rename(from, to) != 0)
        throw IoError("Déplacement impossible de " + from + " vers " + to + " : " + std::strerror(errno));
    SyncFolderOf(to);
}

void Files::Copy(const std::string& from, const std::string& to, bool overwrite, Disk& disk) {
    if (!Exists(from)) Fail("Copie impossible de", from, ENOENT);
    if (!overwrite && KindOf(to) != FileKind::Missing) Fail("Copie impossible vers", to, EEXIST);
    // Opened before the temporary file is created, so an unreadable source changes nothing at the
    // destination.
    Descriptor source(Disk::Real(), ::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) Fail("Copie impossible de", from, errno);
    const std::string temp = to + ".tmp";
    ReplaceThroughTemp(disk, to, temp, [&] {
        std::unique_ptr<char[]> buffer(new char[65536]);
        WriteFile(disk, temp, true, [&]() -> std::string_view {
            for (;;) {
                const ssize_t n = ::read(source.get(), buffer.get(), 65536);
                // At the end of the source n is 0, and the empty view tells WriteFile to stop.
                // Each view points into the buffer and lasts until the next read.
                if (n >= 0) return {buffer.get(), static_cast<size_t>(n)};
                if (errno != EINTR) Fail("Copie impossible de", from, errno);
            }
        });
    });
}

// The hook stays in place for every later atomic write or copy; an empty function removes it.
void Files::SetAtomicWriteHook(std::function<void(const std::string&)> hook) { S().atomicHook = std::move(hook); }

}  // namespace ZimbryCards::Platform
