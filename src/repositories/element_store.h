#pragma once

#include <functional>
#include <memory>

#include "platform/base/type_name.h"
#include "platform/loop/deferred.h"
#include "repositories/collection_adapter.h"
#include "repositories/repository.h"
#include "repositories/repository_errors.h"

namespace homeroom {

/// The half that every repository shares: it keeps the index and the observable list in step.
/// `Interface` is an `IRepository`, or a game interface that extends one.
template <class Interface>
class ElementStore : public Interface {
public:
    using Id = typename Interface::Id;
    using Element = typename Interface::Element;
    using Factory = std::function<std::shared_ptr<Element>(Id id, IDisposer& disposer)>;

    Element* Find(Id id) const final { return static_cast<Element*>(_index->Get(id)); }
    const rx::ReadOnlyCollection<std::shared_ptr<Element>>& Elements() const final { return _elements; }

protected:
    explicit ElementStore(const RepositoryImplDetails& details) : _index(MakeCollectionAdapter<Id>(details)) {}

    Element& Require(const Id& id) const {
        Element* element = Find(id);
        if (!element) repository_errors::ThrowNotContained(SubjectOf(id));
        return *element;
    }

    void RequireAbsent(const Id& id) const {
        if (Find(id)) repository_errors::ThrowAlreadyContained(SubjectOf(id));
    }

    /// Stores the element until `scope` ends. If it has ended already, nobody hears of the element.
    Element& Store(const Id& id, std::shared_ptr<Element> made, IDisposer& scope) {
        if (!made) throw ArgumentException("A repository cannot hold null.");
        // However the element was made, it is not freed under a callback that removes it.
        const std::shared_ptr<Element> element(MakeDeferred<std::shared_ptr<Element>>(made), made.get());

        _index->Add(id, element);
        const auto removal = rx::Disposable::Create([index = _index, elements = _elements, id, element] {
            index->Remove(id);
            elements.Remove(element);
        });
        scope.Add(removal);
        if (!removal.IsDisposed()) _elements.Add(element);
        return *element;
    }

private:
    repository_errors::Subject SubjectOf(const Id& id) const {
        return {typeid(*this), TypeName<Id>(), id.ToString(), TypeName<Element>()};
    }

    std::shared_ptr<ICollectionAdapter<Id>> _index;
    rx::Collection<std::shared_ptr<Element>> _elements;
};

}  // namespace homeroom
