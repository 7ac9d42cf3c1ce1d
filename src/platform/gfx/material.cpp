/*
 * Looks up float parameters by id without adding missing ones.
 */
#include "platform/gfx/material.h"

namespace ZimbryCards::Platform {

float Material::GetFloat(int id) const {
    auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

}  // namespace ZimbryCards::Platform
