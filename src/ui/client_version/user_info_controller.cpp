/*
 * Requests the user id once on initialisation and writes each emitted text to the view until the
 * disposer ends the subscription.
 */
#include "ui/client_version/user_info_controller.h"

#include "backend/identity/user_info_service.h"
#include "ui/client_version/user_info_view.h"

namespace homeroom {

void UserInfoController::Initialize() {
    _userInfoService.GenerateUserId()
        .Subscribe([this](const std::string& text) { _view.SetText(text); })
        .AddTo(_disposer);
}

}  // namespace homeroom
