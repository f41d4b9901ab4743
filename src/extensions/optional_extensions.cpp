/*
 * Throws the exception for reading an empty optional, adding the caller's message where there is
 * one.
 */
#include "extensions/optional_extensions.h"

namespace homeroom::detail {

void ThrowEmptyOptional() {
    throw ArgumentOutOfRangeException("Empty optional accessed.");
}

void ThrowEmptyOptional(std::string_view message) {
    throw ArgumentOutOfRangeException("Empty optional accessed: " + std::string(message));
}

}  // namespace homeroom::detail
