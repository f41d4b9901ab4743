#pragma once

#include <functional>

#include "platform/di/scope.h"

namespace homeroom {

/// The title picture and the consent gate, which calls `startGame` once it may.
void InstallInitScene(di::Container& container, std::function<void()> startGame);
void InstallLoadingScreen(di::Container& container);
void InstallSavegameLoaderScene(di::Container& container);
/// Everything that lives exactly as long as one savegame.
void InstallSavegameScene(di::Container& container);
void InstallGameScene(di::Container& container);

}  // namespace homeroom
