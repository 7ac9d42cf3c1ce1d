#pragma once
// A disk that fails the calls a test chooses: a full disk (a write that stops halfway, then
// refuses), a refused rename, a folder that cannot be made. Everything else reaches the machine.
#include <cerrno>
#include <functional>
#include <map>
#include <string>

#include "platform/storage/disk.h"

namespace ZimbryCards::Testing {

class FaultyDisk final : public Platform::Disk {
public:
    enum class Call { Open, Write, Sync, Rename, MakeFolder };

    // The errno for a call on a path (a rename's source), or 0 to let it through.
    std::function<int(Call, const std::string& path)> fault = [](Call, const std::string&) { return 0; };

    // Every call of that kind whose path contains the text fails with the errno.
    void Fail(Call call, std::string pathPart, int error) {
        fault = [call, pathPart = std::move(pathPart), error](Call c, const std::string& path) {
            return c == call && path.find(pathPart) != std::string::npos ? error : 0;
        };
    }
    // Writes to any path containing the text stop with "no space left" after half of their bytes.
    void FillUpFor(std::string pathPart) { Fail(Call::Write, std::move(pathPart), ENOSPC); }
    void Heal() { fault = [](Call, const std::string&) { return 0; }; }

    int Open(const std::string& path, int flags, int mode) override {
        if (Refused(Call::Open, path)) return -1;
        const int fd = Disk::Open(path, flags, mode);
        if (fd >= 0) _open[fd] = {path, false};
        return fd;
    }
    long Write(int fd, const char* data, size_t size) override {
        OpenFile& file = _open[fd];
        if (const int error = fault(Call::Write, file.path)) {
            // The first refused write still lands part of its bytes, as on a disk that fills up.
            if (!file.cut && size > 1) {
                file.cut = true;
                return Disk::Write(fd, data, size / 2);
            }
            errno = error;
            return -1;
        }
        return Disk::Write(fd, data, size);
    }
    int Sync(int fd) override { return Refused(Call::Sync, _open[fd].path) ? -1 : Disk::Sync(fd); }
    int Close(int fd) override {
        _open.erase(fd);
        return Disk::Close(fd);
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Refused(Call::Rename, from) ? -1 : Disk::Rename(from, to);
    }
    int MakeFolder(const std::string& path) override {
        return Refused(Call::MakeFolder, path) ? -1 : Disk::MakeFolder(path);
    }

private:
    struct OpenFile {
        std::string path;
        bool cut = false;
    };

    bool Refused(Call call, const std::string& path) {
        const int error = fault(call, path);
        if (error != 0) errno = error;
        return error != 0;
    }

    std::map<int, OpenFile> _open;
};

}  // namespace ZimbryCards::Testing
