#pragma once
// The message of the error a call raises, for table-driven error tests.
#include <string>

#include "core/base/errors.h"

namespace ZimbryCards::Core::Testing {

template <class E = Error, class F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace ZimbryCards::Core::Testing
