#pragma once

#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"
#include "platform/rx/property.h"

namespace homeroom {

class IIdleCashPerSecondProvider;

struct InstantCashPackagesEntity {
    int InstantCashType = 0;
    double Seconds = 0;
    JSON_FIELDS(InstantCashType, Seconds);
};

/// How many seconds of idle income each tier of instant cash is worth.
class InstantCashData {
public:
    explicit InstantCashData(const std::vector<InstantCashPackagesEntity>& rows);

    double GetInstantCashTimeInSeconds(int instantCashId) const { return _rows.at(instantCashId).Seconds; }

private:
    OrderedMap<int, InstantCashPackagesEntity> _rows;
};

/// What instant cash pays in the current school. The id is a reward's sub-type; an unknown one throws.
class IInstantCashModel {
public:
    virtual ~IInstantCashModel() = default;

    virtual rx::ReadOnlyProperty<double> GetReactiveCashAmount(int instantCashId, IDisposer& disposer) const = 0;
    virtual double GetCashAmount(int instantCashId) const = 0;
    virtual double GetInstantCashTimeInSeconds(int instantCashId) const = 0;
};

struct InstantCashModelDeps {
    const InstantCashData& _data;
    IIdleCashPerSecondProvider& _idleCashPerSecondProvider;
};

class InstantCashModel final : public IInstantCashModel, private InstantCashModelDeps {
public:
    using Deps = InstantCashModelDeps;
    explicit InstantCashModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<double> GetReactiveCashAmount(int instantCashId, IDisposer& disposer) const override;
    double GetCashAmount(int instantCashId) const override;
    double GetInstantCashTimeInSeconds(int instantCashId) const override;
};

}  // namespace homeroom
