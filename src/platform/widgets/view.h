#pragma once

#include "platform/widgets/controls.h"

namespace homeroom::widgets {

/// A fresh copy of a QML file, on its way from the stage to the view that will own it.
struct Instance {
    Item Root;
};

/// The base of every view. A derived class names its file, inherits the constructors and lists its widgets:
///
///     static constexpr std::string_view File = "shop/GemsCard.qml";
///     using View::View;
///     widgets::Text _amount{*this, "amount"};
class View : public Item {
public:
    explicit View(Instance instance) : Item(instance.Root), _ownsItem(true) {}
    /// A view of a part of another view. It needs no `File`.
    View(const Item& owner, std::string_view name) : Item(owner, name) {}
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View();

    /// For the view's own tweens, timers and subscriptions, which may then capture `this`.
    IDisposer& Lifetime() { return _lifetime; }
    void Destroy() const;

private:
    rx::CompositeDisposable _lifetime;
    bool _ownsItem = false;
};

}  // namespace homeroom::widgets
