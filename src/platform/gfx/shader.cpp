/*
 * Keeps two tables for the life of the process, parameter ids by name and shaders by path, each
 * created on first use.
 */
#include "platform/gfx/shader.h"

#include <map>

namespace ZimbryCards::Platform {
namespace {

std::map<std::string, ShaderPtr, std::less<>>& Provided() {
    static std::map<std::string, ShaderPtr, std::less<>> shaders;
    return shaders;
}

}  // namespace

int Shader::PropertyToId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    // Entries are never removed, so the size yields an unused id: the first name gets 1, the
    // second 2.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

ShaderPtr Shaders::Load(const std::string& path) {
    auto it = Provided().find(path);
    return it == Provided().end() ? nullptr : it->second;
}

void Shaders::Provide(ShaderPtr shader) {
    // A later shader at the same path replaces the earlier one; null is ignored.
    if (shader) Provided()[shader->Path()] = std::move(shader);
}

void Shaders::Reset() { Provided().clear(); }

}  // namespace ZimbryCards::Platform
