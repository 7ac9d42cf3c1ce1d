/*
 * Passes each storage operation straight to its system call, leaving errno for the caller to read
 * and retries to the code above.
 */
#include "platform/storage/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace ZimbryCards::Platform {

int Disk::Open(const std::string& path, int flags, int mode) { return ::open(path.c_str(), flags, mode); }
long Disk::Write(int fd, const char* data, size_t size) { return ::write(fd, data, size); }
int Disk::Sync(int fd) { return ::fsync(fd); }
int Disk::Close(int fd) { return ::close(fd); }
int Disk::Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }
int Disk::MakeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0755); }

// One shared instance, created at the first call; callers hold a reference and never own it.
Disk& Disk::Real() {
    static Disk disk;
    return disk;
}

}  // namespace ZimbryCards::Platform
