#pragma once

#include <algorithm>
#include <vector>

namespace homeroom {

/// For the lists of the shop's configuration, which have one entry for each package.
namespace settings_lists {

/// Null if the package has no entry.
template <class Settings>
const Settings* Find(const std::vector<Settings>& list, int Settings::* id, int wanted) {
    const auto found = std::ranges::find(list, wanted, id);
    return found == list.end() ? nullptr : &*found;
}

template <class Settings>
bool HasDistinctIds(const std::vector<Settings>& list, int Settings::* id) {
    return std::ranges::all_of(list, [&](const Settings& entry) { return Find(list, id, entry.*id) == &entry; });
}

}  // namespace settings_lists

}  // namespace homeroom
