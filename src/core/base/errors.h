#pragma once
// The error kinds of the whole system. what() is the French message.
#include <stdexcept>
#include <string>

namespace ZimbryCards::Core {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bad data in a JSON text, a catalog lot or a save.
struct FormatError : Error {
    using Error::Error;
};

// A bad argument; carries the name of the parameter at fault.
struct InvalidArgumentError : Error {
    InvalidArgumentError(const std::string& message, std::string paramName)
        : Error(message), param(std::move(paramName)) {}
    std::string param;
};

// An amount outside its range. Derives from InvalidArgumentError so that loaders
// that fall back on argument errors catch it too.
struct OutOfRangeError : InvalidArgumentError {
    explicit OutOfRangeError(std::string paramName,
                             const std::string& message = "Specified argument was out of the range of valid values.")
        : InvalidArgumentError(message, std::move(paramName)) {}
};

struct KeyNotFoundError : Error {
    using Error::Error;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

// File access failed (data folder, preferences, resources).
struct IoError : Error {
    using Error::Error;
};

}  // namespace ZimbryCards::Core
