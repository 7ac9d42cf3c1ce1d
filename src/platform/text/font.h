#pragma once
// Fonts by resource path ("Polices/Texte" reads the resource Polices/Texte.ttf) and the built-in
// fallback. A Font is the file's bytes, mapped where the platform can; faces at a pixel size and
// style are made from it on demand.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/storage/resource_bytes.h"

namespace ZimbryCards::Platform {

class Font {
public:
    Font(std::string path, std::shared_ptr<const ResourceBytes> bytes)
        : _path(std::move(path)), _bytes(std::move(bytes)) {}
    // The resource path it was loaded from.
    const std::string& Path() const { return _path; }
    std::span<const uint8_t> Bytes() const { return {_bytes->Data(), _bytes->Size()}; }

private:
    std::string _path;
    std::shared_ptr<const ResourceBytes> _bytes;
};

// Shared and compared by identity: two loads of one path give the same font.
using FontPtr = std::shared_ptr<const Font>;

class Fonts {
public:
    // The font at a resource path (without extension), or null when there is no such file.
    static FontPtr Load(const std::string& path);
    // The fallback font ("Polices/Defaut"); never null while the build's resources are in place.
    static FontPtr BuiltIn();
    // Forgets loaded fonts and faces (tests, or after the resource root changed).
    static void Reset();
};

}  // namespace ZimbryCards::Platform
