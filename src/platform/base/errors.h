#pragma once

#include <stdexcept>
#include <string>

namespace homeroom {

/// The base of everything that the game throws.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message = {}, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    std::string Message() const { return what(); }
    /// The failure that led to this one, if any.
    const std::exception_ptr& InnerException() const { return _inner; }

private:
    std::exception_ptr _inner;
};

/// A call that the object's state does not allow.
struct InvalidOperationException : Exception {
    using Exception::Exception;
};

struct ArgumentException : Exception {
    using Exception::Exception;
};

struct ArgumentOutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct KeyNotFoundException : Exception {
    using Exception::Exception;
};

/// Text that does not have the form it should.
struct FormatException : Exception {
    using Exception::Exception;
};

struct TimeoutException : Exception {
    using Exception::Exception;
};

/// A file under assets/ that is missing or breaks a rule.
struct ContentException : Exception {
    using Exception::Exception;
};

/// A failure as a value, on the error channel of a stream or promise.
using Error = std::exception_ptr;

template <class E = Exception, class... Args>
Error MakeError(Args&&... args) {
    return std::make_exception_ptr(E(std::forward<Args>(args)...));
}

/// The error as an `E`, or null if it is of another type. Valid while `error` is.
template <class E>
const E* ErrorAs(const Error& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const E& matched) {
        return &matched;
    } catch (...) {
    }
    return nullptr;
}

std::string MessageOf(const Error& error);

/// "TypeName: message", followed by the inner failures.
std::string Describe(const Error& error);

}  // namespace homeroom
