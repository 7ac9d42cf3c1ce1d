#include "platform/routine/routine.h"

#include <cstdio>
#include <exception>
#include <string>

namespace ZimbryCards::Platform {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = std::exchange(o._h, {});
    }
    return *this;
}

Routine::~Routine() {
    if (!_h) return;
    // A routine dropped without a scheduler: free it, and its child if it was waiting on one.
    if (auto child = _h.promise().child) child.destroy();
    _h.destroy();
}

}  // namespace ZimbryCards::Platform
