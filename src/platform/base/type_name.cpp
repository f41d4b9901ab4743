/*
 * Produces readable type names, either from a compiler's function signature or from runtime type
 * information, and strips the same namespace prefixes from both.
 */
#include "platform/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace homeroom {
namespace {

std::string WithoutNamespaces(std::string name) {
    for (const std::string_view prefix : {"homeroom::", "{anonymous}::", "(anonymous namespace)::"}) {
        // Searches again from the same position, because erasing moves the following text there.
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

}  // namespace

std::string detail::TypeNameFromSignature(std::string_view signature) {
    constexpr std::string_view marker = "T = ";
    signature.remove_prefix(signature.find(marker) + marker.size());
    // "[with T = int; ...]" and "[T = int]" both give "int".
    return WithoutNamespaces(std::string(signature.substr(0, signature.find_first_of(";]"))));
}

std::string TypeName(const std::type_info& type) {
    // The demangled buffer comes from malloc, hence free. On failure it is null and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return WithoutNamespaces(name ? name.get() : type.name());
}

}  // namespace homeroom
