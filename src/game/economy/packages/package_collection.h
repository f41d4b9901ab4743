/*
 * Owns package models under unique ids and hands them out as references or raw pointers, which
 * stay valid while the collection lives. A derived class fills it through Add.
 */
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/ordered_map.h"

namespace homeroom {

/// Package models by id. Lists are in the catalogue's order.
template <class TModel>
class PackageCollection {
public:
    virtual ~PackageCollection() = default;

    /// Throws `KeyNotFoundException`.
    TModel& GetPackage(int id) const { return *_packages.at(id); }
    TModel* TryGetPackage(int id) const { return _packages.contains(id) ? &GetPackage(id) : nullptr; }

    std::vector<TModel*> GetPackages() const {
        return PackagesWhere([](int) { return true; });
    }
    // The ids act as a filter: unknown ones are skipped and repeated ones count once. With
    // packages added as 1, 2, 3, the ids 3, 1, 3 give 1, 3.
    std::vector<TModel*> GetPackages(std::span<const int> ids) const {
        return PackagesWhere([ids](int id) { return std::ranges::count(ids, id) > 0; });
    }

protected:
    void Add(int id, std::shared_ptr<TModel> package) {
        if (!_packages.try_emplace(id, std::move(package)).second) throw ArgumentException("Two packages have one id.");
    }

private:
    std::vector<TModel*> PackagesWhere(auto isWanted) const {
        std::vector<TModel*> packages;
        for (const auto& [id, package] : _packages) {
            if (isWanted(id)) packages.push_back(package.get());
        }
        return packages;
    }

    OrderedMap<int, std::shared_ptr<TModel>> _packages;
};

}  // namespace homeroom
