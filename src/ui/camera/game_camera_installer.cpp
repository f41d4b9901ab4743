/*
 * Binds the camera's configuration and view in one function and its controller in another.
 */
#include "ui/camera/game_camera_installer.h"

#include "extensions/binding_extensions.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/camera/game_camera_view.h"

namespace homeroom {

void InstallGameCameraRig(di::Container& container) {
    BindConfig<GameCameraConfig>(container, "config/camera.json");
    container.Bind<GameCameraView>().As<IGameCameraInformationProvider>();
}

void InstallGameCamera(di::Container& container) {
    // The controller takes the view and the configuration by reference, so `InstallGameCameraRig`
    // must have bound them within reach.
    container.Bind<GameCameraController>().As<IGameCameraController>();
}

}  // namespace homeroom
