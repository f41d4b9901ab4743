#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/errors.h"

namespace homeroom {

struct CommonRepositoriesException : InvalidOperationException {
    using InvalidOperationException::InvalidOperationException;
};

/// The failures of the repository templates, kept out of line.
namespace repository_errors {

/// What a message says about the id in question.
struct Subject {
    const std::type_info& Repository;
    std::string IdType;
    std::string Id;
    std::string ElementType;
};

[[noreturn]] void ThrowAlreadyContained(const Subject& subject);
[[noreturn]] void ThrowNotContained(const Subject& subject);
[[noreturn]] void ThrowLeftoverIds(const std::vector<std::string>& ids);
[[noreturn]] void ThrowDisposerRepositoryNotBound(std::string_view idType);
[[noreturn]] void ThrowElementFactoryNotBound(std::string_view idType, std::string_view elementType);

}  // namespace repository_errors

}  // namespace homeroom
