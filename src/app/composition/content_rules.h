#pragma once

namespace homeroom {

class GameItemData;
class IIapProductCatalogue;
class IUpgradeableAreaItemDataRaw;
struct DecorationsConfig;
struct FacilitiesConfig;
struct ProgressConfig;
struct SchoolCollectionConfig;
struct SchoolConfig;
struct StaffConfig;

struct ContentRulesDeps {
    const SchoolCollectionConfig& _schools;
    const ProgressConfig& _progress;
    const DecorationsConfig& _decorations;
    const FacilitiesConfig& _facilities;
    const StaffConfig& _staff;
    const GameItemData& _gameItems;
    IUpgradeableAreaItemDataRaw& _items;
    IIapProductCatalogue& _catalogue;
};

/// What one feature takes for granted in the content of another: the rooms, items and prices that tutorials,
/// migrations and rewards name. Making it checks them, and throws `ContentException`.
class ContentRules final : private ContentRulesDeps {
public:
    using Deps = ContentRulesDeps;
    explicit ContentRules(Deps deps);

private:
    void CheckCoverings(const SchoolConfig& school) const;
    void CheckFirstGoals() const;
    void CheckNamedItems() const;
    void CheckStaff() const;
    void CheckRewards() const;
};

}  // namespace homeroom
