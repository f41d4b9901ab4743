/*
 * Turns an error value into text by finding the exception inside it; a null error gives "unknown
 * error".
 */
#include "platform/base/errors.h"

#include "platform/base/type_name.h"

namespace homeroom {

std::string MessageOf(const Error& error) {
    const auto* exception = ErrorAs<std::exception>(error);
    return exception ? exception->what() : "unknown error";
}

std::string Describe(const Error& error) {
    const auto* exception = ErrorAs<std::exception>(error);
    if (!exception) return MessageOf(error);
    auto text = TypeName(typeid(*exception)) + ": " + exception->what();
    // Follows the causes recursively, outermost first: "A: x <- B: y".
    if (const auto* ours = ErrorAs<Exception>(error); ours && ours->InnerException()) {
        text += " <- " + Describe(ours->InnerException());
    }
    return text;
}

}  // namespace homeroom
