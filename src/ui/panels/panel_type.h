#pragma once

#include "platform/base/type_name.h"

namespace homeroom {

/// Names a panel by its view class, which need only be declared.
class PanelType {
public:
    PanelType() = default;

    template <class TView>
    static PanelType Of() {
        return PanelType(TypeIdOf<TView>(), TypeName<TView>);
    }

    template <class TView>
    bool Is() const {
        return _id == TypeIdOf<TView>();
    }

    TypeId Id() const { return _id; }
    std::string ToString() const { return _name ? _name() : std::string(); }
    bool operator==(const PanelType& other) const { return _id == other._id; }

private:
    PanelType(TypeId id, std::string (*name)()) : _id(id), _name(name) {}

    TypeId _id = nullptr;
    std::string (*_name)() = nullptr;
};

}  // namespace homeroom
