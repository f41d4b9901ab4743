#pragma once

#include "core/views/view_pool.h"
#include "platform/di/container.h"

/// Binds views, their factories and their pools. A view derives from `widgets::View` or `SceneView`. Like any other
/// class it may have `Deps`; its last constructor argument is the `widgets::Instance` or the `scene::Node`.
namespace homeroom {

/// What a view is made from: a file below assets/views in place of the view's `File`, or the model of a `SceneView`.
struct ViewTemplate {
    std::string Source;
};

namespace detail {

widgets::Instance LoadViewFile(std::string_view file, const ViewParent& parent);
void PrepareViewFile(std::string_view file, int count);
scene::Node CreateViewNode(std::string name, std::string_view model, const ViewParent& parent);

template <class TView>
auto ViewRoot(const ViewTemplate& from, const ViewParent& parent = {}) {
    if constexpr (std::derived_from<TView, SceneView>) {
        return CreateViewNode(TypeName<TView>(), from.Source, parent);
    } else if constexpr (requires { TView::File; }) {
        return LoadViewFile(from.Source.empty() ? std::string_view(TView::File) : from.Source, parent);
    } else {
        return LoadViewFile(from.Source, parent);
    }
}

/// A view that takes longer to make than a frame has can say how many of it to make in spare time, before any is asked
/// for: `static constexpr int MadeAhead = 1;`.
template <class TView>
void PrepareAhead(const ViewTemplate& from) {
    if constexpr (requires { TView::MadeAhead; }) {
        PrepareViewFile(from.Source.empty() ? std::string_view(TView::File) : from.Source, TView::MadeAhead);
    }
}

/// Becomes a view's root only when the container makes the view.
template <class TView>
struct PendingRoot {
    operator decltype(ViewRoot<TView>({}))() const { return ViewRoot<TView>(From); }
    ViewTemplate From;
};

}  // namespace detail

template <class TIView, class TCView>
class ViewFactory final : public IViewFactory<TIView> {
public:
    ViewFactory(di::Container& container, ViewTemplate from) : _container(container), _template(std::move(from)) {}

    TIView& Instantiate(IDisposer& disposer, const ViewParent& parent, bool visible) override {
        const auto view = _container.Create<TCView>(detail::ViewRoot<TCView>(_template, parent));
        const OwnedView owned(view);
        owned.SetActive(visible);
        owned.DestroyWith(disposer);
        return *view;
    }

private:
    di::Container& _container;
    ViewTemplate _template;
};

template <class TIView, class TCView>
class ViewPool final : public IViewPool<TIView>, public IDisposable {
public:
    ViewPool(di::Container& container, const ViewTemplate& from, int initialSize)
        : _stock(TypeName<TCView>() + "Pool", [&container, from] { return Make(container, from); }) {
        _stock.Resize(initialSize);
    }

    TIView& Spawn(IDisposer& disposer, const ViewParent& parent) override {
        return *static_cast<TIView*>(_stock.Spawn(&disposer, parent));
    }
    TIView& Spawn() override { return *static_cast<TIView*>(_stock.Spawn(nullptr, {})); }
    void Despawn(TIView& view) override { _stock.Despawn(&view); }
    void DespawnIfSpawned(TIView& view) override { _stock.DespawnIfSpawned(&view); }
    bool IsSpawned(const TIView& view) const override { return _stock.IsSpawned(&view); }
    int NumActive() const override { return _stock.Count(true); }
    int NumInactive() const override { return _stock.Count(false); }
    void Resize(int inactiveCount) override { _stock.Resize(inactiveCount); }
    void Dispose() override { _stock.Clear(); }

private:
    static ViewStock::Product Make(di::Container& container, const ViewTemplate& from) {
        const auto view = container.Create<TCView>(detail::ViewRoot<TCView>(from));
        ViewStock::Product product{static_cast<TIView*>(view.get()), OwnedView(view)};
        if constexpr (std::derived_from<TCView, IPooledView>) product.Resettable = view.get();
        return product;
    }

    ViewStock _stock;
};

/// The scope's one view of its type, a panel for example, made on first request.
template <class TView>
di::Binder<TView> BindView(di::Container& container, ViewTemplate from = {}) {
    detail::PrepareAhead<TView>(from);
    return container.Bind<TView>(detail::PendingRoot<TView>{std::move(from)});
}

template <class TIView, class TCView = TIView>
void BindViewFactory(di::Container& container, ViewTemplate from = {}) {
    detail::PrepareAhead<TCView>(from);
    container.Bind<ViewFactory<TIView, TCView>>(std::ref(container), std::move(from))
        .template As<IViewFactory<TIView>>();
}

template <class TIView, class TCView = TIView>
void BindViewPoolWithId(di::Container& container, di::Id id, ViewTemplate from = {}, int initialSize = 0) {
    detail::PrepareAhead<TCView>(from);
    container.Bind<ViewPool<TIView, TCView>>(std::ref(container), std::move(from), initialSize)
        .template As<IViewPool<TIView>>()
        .WithId(std::move(id));
}

template <class TIView, class TCView = TIView>
void BindViewPool(di::Container& container, ViewTemplate from = {}, int initialSize = 0) {
    BindViewPoolWithId<TIView, TCView>(container, {}, std::move(from), initialSize);
}

}  // namespace homeroom
