/*
 * Opens a resource by mapping its file where that is possible, and otherwise by copying it into a
 * string. Either way _data and _size describe the bytes, and they stay valid while a shared_ptr to
 * the object lives.
 */
#include "platform/storage/resource_bytes.h"

#include "platform/storage/resources.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define ZC_MAP_RESOURCES 1
#endif

namespace ZimbryCards::Platform {

std::shared_ptr<const ResourceBytes> ResourceBytes::Open(const std::string& relative) {
    std::shared_ptr<ResourceBytes> bytes(new ResourceBytes());
#ifdef ZC_MAP_RESOURCES
    // Resources are the application's own read-only files, never rewritten while it runs.
    if (const int fd = ::open(Resources::PathOf(relative).c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        const bool known = ::fstat(fd, &st) == 0;
        // An empty file must be caught here, since mmap refuses a zero length.
        if (known && (!S_ISREG(st.st_mode) || st.st_size == 0)) {
            ::close(fd);
            return nullptr;  // a folder, or an empty file
        }
        void* mapped = MAP_FAILED;
        // The mapping outlives the descriptor, which can be closed at once; a failed mapping falls
        // through to the ordinary read.
        if (known) mapped = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (mapped != MAP_FAILED) {
            bytes->_mapped = mapped;
            bytes->_data = static_cast<const uint8_t*>(mapped);
            bytes->_size = static_cast<size_t>(st.st_size);
            return bytes;
        }
    }
#endif
    auto read = Resources::ReadBytes(relative);
    if (!read || read->empty()) return nullptr;
    bytes->_read = std::move(*read);
    // Taken after the move, because a short string's characters may sit inside _read itself.
    bytes->_data = reinterpret_cast<const uint8_t*>(bytes->_read.data());
    bytes->_size = bytes->_read.size();
    return bytes;
}

ResourceBytes::~ResourceBytes() {
#ifdef ZC_MAP_RESOURCES
    if (_mapped) ::munmap(_mapped, _size);
#endif
}

}  // namespace ZimbryCards::Platform
