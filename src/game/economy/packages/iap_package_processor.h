/*
 * Declares the step that turns a confirmed purchase into rewards. `IapPackageModel` calls it after
 * confirming with the store and announcing the purchase.
 */
#pragma once

namespace homeroom {

class IGameItemProcessorFacade;
class IIapPackageCollectionPersistence;
class IIapPackageProcessorReporter;
class ISavegameScheduler;
struct IapPackage;

class IIapPackageProcessor {
public:
    virtual ~IIapPackageProcessor() = default;

    /// Grants a package that has been paid for, saves at once and reports it.
    virtual void Process(const IapPackage& iapPackage) = 0;
};

// The processor keeps no state besides these references, and they must outlive it.
struct IapPackageProcessorDeps {
    IGameItemProcessorFacade& _gameItemProcessorFacade;
    IIapPackageCollectionPersistence& _persistence;
    ISavegameScheduler& _savegameScheduler;
    IIapPackageProcessorReporter& _reporter;
};

class IapPackageProcessor final : public IIapPackageProcessor, private IapPackageProcessorDeps {
public:
    using Deps = IapPackageProcessorDeps;
    explicit IapPackageProcessor(Deps deps) : Deps(deps) {}

    // Does not check for a repeated call, which would grant the rewards again; the caller filters
    // out purchases already handled.
    void Process(const IapPackage& iapPackage) override;
};

}  // namespace homeroom
