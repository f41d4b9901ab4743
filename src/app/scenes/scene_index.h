#pragma once

namespace homeroom {

/// A school's levels follow its first one, one for each prestige level.
enum class SceneIndex {
    Init = 0,
    LoadingScreen = 1,
    SavegameLoader = 2,
    Savegame = 3,
    Game = 4,
    LevelFirstSchool = 5,
    LevelSecondSchool = 10,
};

constexpr int LevelsPerSchool = 5;

constexpr SceneIndex LevelSceneOf(SceneIndex firstLevel, int prestigeLevel) {
    return static_cast<SceneIndex>(static_cast<int>(firstLevel) + prestigeLevel - 1);
}

}  // namespace homeroom
