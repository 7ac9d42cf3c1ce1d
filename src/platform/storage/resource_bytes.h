#pragma once
// A resource's whole contents, read-only, for readers that keep them for as long as they run (a
// font). Where the platform can, the file is mapped, so only the parts read take memory; elsewhere
// (an application package, a browser's archive) it is read through Resources.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ZimbryCards::Platform {

class ResourceBytes {
public:
    // The resource's bytes, or null when it does not exist or is empty.
    static std::shared_ptr<const ResourceBytes> Open(const std::string& relative);
    ~ResourceBytes();
    ResourceBytes(const ResourceBytes&) = delete;
    ResourceBytes& operator=(const ResourceBytes&) = delete;

    const uint8_t* Data() const { return _data; }
    size_t Size() const { return _size; }

private:
    ResourceBytes() = default;

    const uint8_t* _data = nullptr;
    size_t _size = 0;
    void* _mapped = nullptr;  // the mapping to undo, when mapped
    std::string _read;        // the bytes, when read
};

}  // namespace ZimbryCards::Platform
