#pragma once

#include "platform/base/guid.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

class ICashPersistence;
class IEconomyTransactionPayloadFactory;
class IFacilityStaffPersistenceRepository;
class IPrestigeCostProvider;
class ISuperCashPersistence;
struct FacilitiesConfig;
struct FacilityStaffConfig;

/// A cook or a janitor, who is hired once and then levelled up.
class IFacilityStaffCardModel {
public:
    virtual ~IFacilityStaffCardModel() = default;

    /// Empty until hired.
    virtual const std::string& Name() const = 0;
    /// Paid in gems.
    virtual bool IsPremium() const = 0;
    /// In seconds, at the current level.
    virtual float ActionDuration() const = 0;
    virtual int VisualVariant() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsHired() const = 0;
    virtual rx::ReadOnlyProperty<int> Level() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsMaxLevel() const = 0;
    virtual rx::ReadOnlyProperty<bool> CanBuy() const = 0;
    /// Of the hire or the next level; at the highest level, of that one.
    virtual rx::ReadOnlyProperty<double> Cost() const = 0;
    /// Hires, or raises the level. If that cannot be paid it reports an error and does nothing.
    virtual void Upgrade() = 0;
};

struct FacilityStaffCardModelDeps {
    const FacilitiesConfig& _facilitiesConfig;
    IFacilityStaffPersistenceRepository& _staff;
    ICashPersistence& _cashPersistence;
    ISuperCashPersistence& _superCashPersistence;
    IEconomyTransactionPayloadFactory& _transactionPayloads;
    IPrestigeCostProvider& _prestigeCosts;
};

class FacilityStaffCardModel final : public IFacilityStaffCardModel, private FacilityStaffCardModelDeps {
public:
    using Deps = FacilityStaffCardModelDeps;
    FacilityStaffCardModel(Deps deps, Guid id, IDisposer& disposer);

    const std::string& Name() const override { return _name; }
    bool IsPremium() const override;
    float ActionDuration() const override;
    int VisualVariant() const override;
    rx::ReadOnlyProperty<bool> IsHired() const override { return _isHired; }
    rx::ReadOnlyProperty<int> Level() const override { return _level; }
    rx::ReadOnlyProperty<bool> IsMaxLevel() const override { return _isMaxLevel; }
    rx::ReadOnlyProperty<bool> CanBuy() const override { return _canBuy; }
    rx::ReadOnlyProperty<double> Cost() const override { return _cost; }
    void Upgrade() override;

private:
    void FollowRecord(IDisposer& disposer);
    double GetCost(int level, bool isHired) const;
    void Pay();

    const FacilityStaffConfig& _config;
    std::string _name;
    rx::Property<bool> _isHired{false};
    rx::Property<int> _level{1};
    rx::Property<bool> _isMaxLevel{false};
    rx::Property<bool> _canBuy{false};
    rx::Property<double> _cost{0.0};
};

}  // namespace homeroom
