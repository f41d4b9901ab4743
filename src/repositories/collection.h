/*
 * Gives each stored id a disposable of its own, which serves as the scope that `Store` ties the
 * element's removal to.
 */
#pragma once

#include <unordered_map>

#include "repositories/element_store.h"

namespace homeroom {

template <class TId, class TElement>
class Collection final : public ElementStore<ICollection<TId, TElement>> {
public:
    explicit Collection(const RepositoryImplDetails& details = {})
        : ElementStore<ICollection<TId, TElement>>(details) {}

    TElement& ById(TId id) const override { return this->Require(id); }

    void Add(TId id, std::shared_ptr<TElement> element) override {
        this->RequireAbsent(id);
        this->Store(id, std::move(element), _removals[id]);
    }

    void Remove(TId id) override {
        this->Require(id);
        // `extract` takes the entry out before disposal starts, so a callback that adds the same
        // id again gets a fresh disposable.
        _removals.extract(id).mapped().Dispose();
    }

private:
    std::unordered_map<TId, rx::CompositeDisposable> _removals;
};

}  // namespace homeroom
