/*
 * Starts automatic platform sign-in, then tells the session service, which acts only on a
 * savegame's first level.
 */
#include "app/scenes/game_scene_runner.h"

#include "app/sessions/session_service.h"
#include "backend/platform_sign_in/device_platform_auth_service.h"

namespace homeroom {

void GameSceneRunner::Initialize() {
    _devicePlatformAuthService.AutoAuthenticate();
    _sessionService.OnGameSceneStartEvent();
}

}  // namespace homeroom
