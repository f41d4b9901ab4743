/*
 * Declares the link between the user info service and its view. The dependencies are held by
 * reference, so they must outlive the controller, whose work begins in Initialize.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

class IDisposer;
class IUserInfoService;
class UserInfoView;

struct UserInfoControllerDeps {
    UserInfoView& _view;
    IUserInfoService& _userInfoService;
    IDisposer& _disposer;
};

class UserInfoController final : public IInitializable, private UserInfoControllerDeps {
public:
    using Deps = UserInfoControllerDeps;
    explicit UserInfoController(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
