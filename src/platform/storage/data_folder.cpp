#include "platform/storage/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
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

struct State {
    std::string root;
    std::string organisation, application;
    std::function<void(const std::string&)> atomicHook;
};

State& S() {
    static State s;
    return s;
}

std::string DefaultRoot() {
    if (const char* env = std::getenv("ZIMBRY_DATA_DIR"); env && *env) return env;
    if (S().application.empty()) throw IoError("Dossier de données inconnu : l'application ne s'est pas nommée");
    std::unique_ptr<char, decltype(&SDL_free)> pref(
        SDL_GetPrefPath(S().organisation.c_str(), S().application.c_str()), SDL_free);
    if (!pref) throw IoError(std::string("Dossier de données introuvable : ") + SDL_GetError());
    return pref.get();
}

std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

void EnsureFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) throw IoError("Impossible de créer le dossier " + path + " : " + ec.message());
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw IoError(what + " " + path + " : " + std::strerror(err));
}

// A POSIX descriptor closed on scope exit.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the error a deferred write may only show here.
    int Close() {
        const int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

void WriteFile(const std::string& path, const std::string& text, bool sync) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) Fail("Écriture impossible de", path, errno);
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Écriture impossible de", path, errno);
        }
        done += static_cast<size_t>(n);
    }
    if (sync && ::fsync(fd.get()) != 0) Fail("Écriture impossible de", path, errno);
    if (fd.Close() != 0) Fail("Écriture impossible de", path, errno);
}

void SyncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems refuse to sync a folder; the rename itself has happened.
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

void DataFolder::SetApplication(std::string organisation, std::string application) {
    S().organisation = std::move(organisation);
    S().application = std::move(application);
}

const std::string& DataFolder::Root() {
    if (S().root.empty()) {
        std::string root = WithoutTrailingSeparator(DefaultRoot());
        EnsureFolder(root);
        S().root = root;
    }
    return S().root;
}

void DataFolder::SetRoot(const std::string& path) {
    if (!path.empty()) EnsureFolder(path);
    S().root = path.empty() ? std::string() : WithoutTrailingSeparator(path);
}

std::string DataFolder::PathOf(const std::string& name) { return (fs::path(Root()) / name).string(); }

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string Files::ReadAllText(const std::string& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) Fail("Lecture impossible de", path, errno);
    std::string text;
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

void Files::WriteAllText(const std::string& path, const std::string& text) { WriteFile(path, text, false); }

void Files::WriteAllTextAtomic(const std::string& path, const std::string& text, const std::string& tempPath) {
    const std::string temp = tempPath.empty() ? path + ".tmp" : tempPath;
    WriteFile(temp, text, true);
    if (S().atomicHook) S().atomicHook(temp);
    if (std::rename(temp.c_str(), path.c_str()) != 0) Fail("Remplacement impossible de", path, errno);
    SyncFolderOf(path);
}

void Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) throw IoError("Suppression impossible de " + path + " : " + ec.message());
}

void Files::Move(const std::string& from, const std::string& to) {
    if (!Exists(from)) Fail("Déplacement impossible de", from, ENOENT);
    std::error_code ec;
    if (fs::exists(to, ec)) Fail("Déplacement impossible vers", to, EEXIST);
    fs::rename(from, to, ec);
    if (ec) throw IoError("Déplacement impossible de " + from + " vers " + to + " : " + ec.message());
}

void Files::Copy(const std::string& from, const std::string& to, bool overwrite) {
    if (!Exists(from)) Fail("Copie impossible de", from, ENOENT);
    std::error_code ec;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    if (!fs::copy_file(from, to, options, ec) || ec)
        throw IoError("Copie impossible de " + from + " vers " + to + " : " +
                      (ec ? ec.message() : std::string(std::strerror(EEXIST))));
}

void Files::SetAtomicWriteHook(std::function<void(const std::string&)> hook) { S().atomicHook = std::move(hook); }

}  // namespace ZimbryCards::Platform
