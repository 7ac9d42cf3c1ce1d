#pragma once
// Custom sprite shaders by resource path. The SDL renderer runs no custom shaders, so a shader
// exists only when one was provided (tests, or a later backend that can run it); everywhere else
// Load answers none and callers draw plain sprites.
#include <memory>
#include <string>
#include <string_view>

namespace ZimbryCards::Platform {

class Shader {
public:
    explicit Shader(std::string path) : _path(std::move(path)) {}
    const std::string& Path() const { return _path; }
    // A process-wide id for a parameter name; the same name always gives the same id.
    static int PropertyToId(std::string_view name);

private:
    std::string _path;
};

using ShaderPtr = std::shared_ptr<const Shader>;

class Shaders {
public:
    // The shader at a resource path, or null when there is none.
    static ShaderPtr Load(const std::string& path);
    // Makes Load find a shader at that path.
    static void Provide(ShaderPtr shader);
    // Forgets provided shaders.
    static void Reset();
};

}  // namespace ZimbryCards::Platform
