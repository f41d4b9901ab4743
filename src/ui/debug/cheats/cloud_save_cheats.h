/*
 * Declares a cheat container for sign-in and cloud save. Its options call back into the object
 * after AddOptions has returned, so it must live as long as they can be used. The chosen error and
 * the running request are the only state it keeps itself.
 */
#pragma once

#include "backend/cloud_save/cloud_save_status.h"
#include "core/lifetime/custom_lifecycle.h"
#include "platform/rx/observable.h"
#include "ui/debug/console/cheat_options.h"

namespace homeroom {

class ICloudSaveVersionStorage;
class IDebugCloudSaveMediator;
class IDebugCloudSaveStatusModifier;
class IDevicePlatformAuthService;
class IDisposer;
class ISavegameScheduler;
class IVelomarAccountLinkService;

struct CloudSaveCheatContainerDeps {
    IDisposer& _disposer;
    IDevicePlatformAuthService& _auth;
    IVelomarAccountLinkService& _accountLinks;
    IDebugCloudSaveMediator& _mediator;
    IDebugCloudSaveStatusModifier& _status;
    ISavegameScheduler& _scheduler;
    ICloudSaveVersionStorage& _versionStorage;
};

/// Signs in and out, and puts the cloud-save panel into each of its states.
class CloudSaveCheatContainer final : public ICheatContainer, private CloudSaveCheatContainerDeps {
public:
    using Deps = CloudSaveCheatContainerDeps;
    explicit CloudSaveCheatContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;

private:
    void AddSignIn(CheatOptions& options);
    void AddCloudSave(CheatOptions& options);
    void Start(const rx::Observable<>& request);

    // Used by the error button until another value is chosen.
    CloudSaveError _error = CloudSaveError::Unknown;
    // Built from the injected disposer, which sits in a base class and is therefore initialised
    // before this member.
    CustomLifecycle _request{_disposer};
};

}  // namespace homeroom
