/*
 * Words the failures of the repository templates and throws them as one exception type. That type
 * matters to `DisposerRepository`, which catches it to finish ending its scopes.
 */
#include "repositories/repository_errors.h"

#include <fmt/format.h>

#include "platform/base/type_name.h"

namespace homeroom::repository_errors {

void ThrowAlreadyContained(const Subject& subject) {
    // `typeid(*this)` in `ElementStore` supplies the most derived class, so the message names the
    // concrete repository. With id type A, id 7 and element type B it ends in "already contained
    // id [A]: 7 for B".
    throw CommonRepositoriesException(fmt::format("{} already contained id [{}]: {} for {}",
                                                  TypeName(subject.Repository), subject.IdType, subject.Id,
                                                  subject.ElementType));
}

void ThrowNotContained(const Subject& subject) {
    throw CommonRepositoriesException(fmt::format("{} didn't contain id [{}]: {} for {}", TypeName(subject.Repository),
                                                  subject.IdType, subject.Id, subject.ElementType));
}

void ThrowLeftoverIds(const std::vector<std::string>& ids) {
    // Leftover ids "a" and "b" end the message with "a, b".
    throw CommonRepositoriesException(fmt::format("Unexpected error: _ids.Count > 0: {}", fmt::join(ids, ", ")));
}

void ThrowDisposerRepositoryNotBound(std::string_view idType) {
    throw CommonRepositoriesException(
        fmt::format("You need to bind first a repository of type 'IDisposerRepository' for IDs (TId) of type '{}'. "
                    "Hint: Use BindDisposerRepository",
                    idType));
}

void ThrowElementFactoryNotBound(std::string_view idType, std::string_view elementType) {
    throw CommonRepositoriesException(
        fmt::format("You need to bind first a factory of type 'IElementFactory' for IDs (TId) of type '{}' "
                    "and Elements (TElement) of type '{}'",
                    idType, elementType));
}

}  // namespace homeroom::repository_errors
