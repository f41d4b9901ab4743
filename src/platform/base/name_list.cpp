/*
 * Reads names off the front of a text without copying, so the results point into the original
 * characters.
 */
#include "platform/base/name_list.h"

#include <algorithm>

namespace homeroom {
namespace {

std::string_view TakeFirst(std::string_view& rest) {
    constexpr std::string_view Separators = ", ";
    const std::string_view name = rest.substr(0, rest.find_first_of(Separators));
    // Skips the whole run of separators: "Cash, SuperCash" leaves "SuperCash". After the last name
    // the search gives npos, which the minimum turns into the remaining length.
    rest.remove_prefix(std::min(rest.find_first_not_of(Separators, name.size()), rest.size()));
    return name;
}

}  // namespace

std::vector<std::string_view> NameList::Split() const {
    std::vector<std::string_view> names;
    for (std::string_view rest = Text; !rest.empty();) {
        names.push_back(TakeFirst(rest));
    }
    return names;
}

// An index past the last name gives an empty view.
std::string_view NameList::At(size_t index) const {
    std::string_view rest = Text;
    for (; index > 0; --index) {
        TakeFirst(rest);
    }
    return TakeFirst(rest);
}

std::optional<size_t> NameList::IndexOf(std::string_view name) const {
    std::string_view rest = Text;
    for (size_t index = 0; !rest.empty(); ++index) {
        if (TakeFirst(rest) == name) return index;
    }
    return std::nullopt;
}

}  // namespace homeroom
