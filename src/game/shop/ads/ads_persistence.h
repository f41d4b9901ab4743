/*
 * Gives the advert features one place to read and change their saved progress. Counts and the gem
 * flag are read as observable properties, while the date of the last reset is a plain value that
 * notifies nobody. Changes go through the named methods, since callers get the properties in
 * read-only form.
 */
#pragma once

#include "platform/rx/property.h"
#include "platform/time/time.h"

namespace homeroom {

struct AdsSavegame;

/// The day's progress on the ladder of adverts, and whether the gem bubble has been used up.
class IAdsPersistence {
public:
    virtual ~IAdsPersistence() = default;

    virtual rx::ReadOnlyProperty<int> UnclaimedRewardedAds() const = 0;
    virtual rx::ReadOnlyProperty<int> RewardCountClaimedInTimeFrame() const = 0;
    /// A local date.
    virtual DateTime LastRewardCountReset() const = 0;
    virtual rx::ReadOnlyProperty<bool> GemsAdWatched() const = 0;

    virtual void IncrementUnclaimedAdsWatched() = 0;
    // The count should not exceed the unclaimed videos, as it is subtracted without a floor: 7
    // less 5 leaves 2, but 3 less 5 would leave -2.
    virtual void ReduceUnclaimedAdsWatched(int count) = 0;
    virtual void IncrementRewardCountClaimedInTimeFrame() = 0;
    // Clears the claimed count alone. Unclaimed videos and the reset date stay as they are, so a
    // new date needs its own call to SetLastRewardCountReset.
    virtual void ResetRewardCountClaimedInTimeFrame() = 0;
    virtual void SetLastRewardCountReset(DateTime date) = 0;
    // Goes one way: this interface has no call that clears the flag.
    virtual void SetGemAdWatched() = 0;
};

struct AdsPersistenceDeps {
    AdsSavegame& _savegame;
    IDisposer& _disposer;
};

class AdsPersistence final : public IAdsPersistence, private AdsPersistenceDeps {
public:
    using Deps = AdsPersistenceDeps;
    explicit AdsPersistence(Deps deps);

    rx::ReadOnlyProperty<int> UnclaimedRewardedAds() const override { return _unclaimedAds; }
    rx::ReadOnlyProperty<int> RewardCountClaimedInTimeFrame() const override { return _claimedCount; }
    DateTime LastRewardCountReset() const override;
    rx::ReadOnlyProperty<bool> GemsAdWatched() const override { return _gemsAdWatched; }

    void IncrementUnclaimedAdsWatched() override { _unclaimedAds.SetValue(_unclaimedAds.Value() + 1); }
    void ReduceUnclaimedAdsWatched(int count) override { _unclaimedAds.SetValue(_unclaimedAds.Value() - count); }
    void IncrementRewardCountClaimedInTimeFrame() override { _claimedCount.SetValue(_claimedCount.Value() + 1); }
    void ResetRewardCountClaimedInTimeFrame() override { _claimedCount.SetValue(0); }
    void SetLastRewardCountReset(DateTime date) override;
    void SetGemAdWatched() override { _gemsAdWatched.SetValue(true); }

private:
    rx::Property<int> _unclaimedAds;
    rx::Property<int> _claimedCount;
    rx::Property<bool> _gemsAdWatched;
};

}  // namespace homeroom
