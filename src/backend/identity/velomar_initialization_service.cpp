#include "backend/identity/velomar_initialization_service.h"

#include "app/network/network_connection_service.h"
#include "app/sessions/session_service.h"
#include "backend/identity/velomar_installation_service.h"

namespace homeroom {

void VelomarInitializationService::Initialize() {
    const auto isConnected = _networkConnectionService.IsConnected();
    // A failure has been logged already, and the next trigger tries again.
    rx::Merge(_sessionService.OnSessionStart(), isConnected.AsUnit())
        .Where([isConnected] { return isConnected.Value(); })
        .Subscribe([this] { _installationService.Install().Handle([] {}); })
        .AddTo(_disposer);
}

}  // namespace homeroom
