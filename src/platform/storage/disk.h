#pragma once
// The system calls under the storage layer's writes. Disk::Real() hands them to the system; a
// test derives from Disk to make one of them fail (a full disk, a refused rename, a folder that
// cannot be made) and passes it to the code under test, without touching the machine.
#include <cstddef>
#include <string>

namespace ZimbryCards::Platform {

class Disk {
public:
    virtual ~Disk() = default;

    // As the system calls: a result below zero means failure, with errno set.
    virtual int Open(const std::string& path, int flags, int mode);
    virtual long Write(int fd, const char* data, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int MakeFolder(const std::string& path);

    // The machine's own disk.
    static Disk& Real();
};

}  // namespace ZimbryCards::Platform
