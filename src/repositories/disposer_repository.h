#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/deferred.h"
#include "platform/rx/collection.h"
#include "repositories/collection_adapter.h"
#include "repositories/repository_errors.h"

namespace homeroom {

/// One lifetime for each id. Ending it ends everything that belongs to that school, area or character.
template <class TId>
class IDisposerRepository {
public:
    virtual ~IDisposerRepository() = default;

    /// The id's scope, made on the first request. The reference is good until the end of the frame in which it ends.
    virtual IDisposer& DisposerById(TId id) = 0;
    /// Ends the id's scope. False if it has none.
    virtual bool RemoveAndDispose(TId id) = 0;
    /// The ids that have a scope, oldest first. An id leaves before anything in its scope is disposed.
    virtual const rx::ReadOnlyCollection<TId>& Ids() const = 0;
    /// Ends every scope, newest first, and for good: scopes asked for afterwards have already ended.
    /// Throws, and stays open, if the ending scopes made new ones.
    virtual void DisposeAll() = 0;
};

/// Ends with `parent`, which must end before the repository is destroyed.
template <class TId>
class DisposerRepository final : public IDisposerRepository<TId> {
public:
    explicit DisposerRepository(IDisposer& parent, const RepositoryImplDetails& details = {})
        : _scopes(MakeCollectionAdapter<TId>(details)) {
        _endedScope.Dispose();
        parent.Add(rx::Disposable::Create([this] { EndWithParent(); }));
    }
    DisposerRepository(const DisposerRepository&) = delete;
    DisposerRepository& operator=(const DisposerRepository&) = delete;

    IDisposer& DisposerById(TId id) override {
        if (Scope* scope = Find(id)) return *scope;
        return _isDisposed ? _endedScope : CreateAndStore(id);
    }

    bool RemoveAndDispose(TId id) override {
        const Scope* scope = Find(id);
        if (scope) scope->Dispose();
        return scope != nullptr;
    }

    const rx::ReadOnlyCollection<TId>& Ids() const override { return _ids; }

    void DisposeAll() override {
        DisposeListed();
        if (!_ids.IsEmpty()) {
            std::vector<std::string> leftovers;
            for (const TId& id : _ids) {
                leftovers.push_back(id.ToString());
            }
            repository_errors::ThrowLeftoverIds(leftovers);
        }
        _isDisposed = true;
    }

private:
    using Scope = rx::CompositeDisposable;

    Scope* Find(const TId& id) const { return static_cast<Scope*>(_scopes->Get(id)); }

    Scope& CreateAndStore(const TId& id) {
        const auto scope = MakeDeferred<Scope>();
        scope->Add(rx::Disposable::Create([this, id] {
            _scopes->Remove(id);
            _ids.Remove(id);
        }));
        _scopes->Add(id, scope);
        _ids.Add(id);
        return *scope;
    }

    void DisposeListed() {
        const auto ids = _ids.Snapshot();
        for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
            RemoveAndDispose(*id);
        }
    }

    void EndWithParent() {
        try {
            DisposeAll();
        } catch (const CommonRepositoriesException&) {
            // Nobody will ask again, and what the leftovers hold must not outlive the parent's services.
            _isDisposed = true;
            DisposeListed();
            throw;
        }
    }

    std::unique_ptr<ICollectionAdapter<TId>> _scopes;
    rx::Collection<TId> _ids;
    Scope _endedScope;
    bool _isDisposed = false;
};

}  // namespace homeroom
