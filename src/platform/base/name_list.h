#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace homeroom {

/// Names separated by commas, as the preprocessor spells out the arguments of a macro.
struct NameList {
    std::string_view Text;

    std::vector<std::string_view> Split() const;
    std::string_view At(size_t index) const;
    std::optional<size_t> IndexOf(std::string_view name) const;
};

}  // namespace homeroom
