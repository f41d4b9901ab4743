#include "app/scenes/game_scene_runner.h"

#include "app/sessions/session_service.h"

namespace homeroom {

void GameSceneRunner::Initialize() {
    _sessionService.OnGameSceneStartEvent();
}

}  // namespace homeroom
