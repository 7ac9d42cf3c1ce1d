#pragma once
// The error kinds of the whole system. Message() is the French message, whole; what() shows it
// with its control characters escaped, so that a NUL quoted from a save or a lot cuts nothing.
#include <memory>
#include <stdexcept>
#include <string>

#include "core/base/text.h"

namespace ZimbryCards::Core {

struct Error : std::runtime_error {
    explicit Error(const std::string& message)
        : std::runtime_error(ShowControls(message)), _message(std::make_shared<const std::string>(message)) {}
    explicit Error(const char* message) : Error(std::string(message)) {}
    const std::string& Message() const { return *_message; }

private:
    std::shared_ptr<const std::string> _message;  // shared: copying an error never throws
};

// Bad data in a JSON text, a catalog lot or a save.
struct FormatError : Error {
    using Error::Error;
};

// A bad argument; carries the name of the parameter at fault.
struct InvalidArgumentError : Error {
    InvalidArgumentError(const std::string& message, std::string paramName)
        : Error(message), param(std::move(paramName)) {}
    // The message followed by the parameter at fault, so that a log says which value was refused.
    std::string WithParameter() const { return param.empty() ? what() : std::string(what()) + " (Parameter '" + param + "')"; }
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
