#pragma once

#include <functional>
#include <memory>

#include "platform/di/scope.h"

namespace homeroom {

class ISavegame;

/// The title picture and the consent gate, which calls `startGame` once it may.
void InstallInitScene(di::Container& container, std::function<void()> startGame);
void InstallLoadingScreen(di::Container& container);
void InstallSavegameLoaderScene(di::Container& container);
/// Everything that lives exactly as long as one savegame.
/// `loaded` is what the loader's scene has loaded.
void InstallSavegameScene(di::Container& container, const std::shared_ptr<ISavegame>& loaded);
void InstallGameScene(di::Container& container);

}  // namespace homeroom
