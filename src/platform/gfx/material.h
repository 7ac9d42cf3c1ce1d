#pragma once
// A shader with its own parameter values. An image drawn with a material still draws as a plain
// sprite on the SDL renderer; the values are kept for a backend that runs the shader.
#include <map>
#include <memory>

#include "platform/gfx/shader.h"

namespace ZimbryCards::Platform {

class Material {
public:
    explicit Material(ShaderPtr shader) : _shader(std::move(shader)) {}
    const ShaderPtr& GetShader() const { return _shader; }

    // Parameters by Shader::PropertyToId; an unset one reads as 0.
    void SetFloat(int id, float value) { _floats[id] = value; }
    float GetFloat(int id) const;
    bool HasFloat(int id) const { return _floats.count(id) > 0; }

private:
    ShaderPtr _shader;
    std::map<int, float> _floats;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace ZimbryCards::Platform
