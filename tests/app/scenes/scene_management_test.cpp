/*
 * Registers an empty scene for each index and runs the scene service over that loader, one
 * simulated frame at a time. The one test swaps in a savegame loader scene that throws while it is
 * built, and shows that a failed restart is already over when its subscribers hear of it.
 */
#include "app/scenes/scene_management_service.h"
#include "core/lifetime/disposer.h"
#include "platform/host/scene_loader.h"
#include "support/loop_test.h"

namespace homeroom {
namespace {

class SceneManagement : public LoopTest {
protected:
    SceneManagement() {
        for (int scene = 0; scene <= static_cast<int>(SceneIndex::LevelFirstSchool); ++scene) {
            _scenes.Register(scene, [] { return std::make_unique<host::IScene>(); });
        }
    }

    // Time moves on before the loader steps, so what came due in a frame is seen by that frame's
    // step.
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Wait(1.0 / 60);
            _scenes.Step();
        }
    }

    host::SceneLoader _scenes;
    Disposer _disposer{DisposerType::Project};
    // Built from the two members above, so it must stay declared after them.
    SceneManagementService _service{{_disposer, _scenes}};
};

TEST_F(SceneManagement, ARestartThatFailsIsOverWhenItsFailureIsTold) {
    _scenes.Register(static_cast<int>(SceneIndex::SavegameLoader),
                     []() -> std::unique_ptr<host::IScene> { throw Exception("The loader's scene broke."); });
    std::vector<bool> failures;
    _service.OnStartFailed()
        .Subscribe([&](const StartFailure& failure) {
            failures.push_back(failure.IsRestart);
            // Whoever hears of it may restart again, and is heard.
            if (failures.size() < 3) _service.RestartAfterFailure();
        })
        .AddTo(_disposer);
    _service.RestartAfterFailure();
    RunFrames(60);
    // The first failure comes from the call in the test, the other two from inside the handler, at
    // sizes 1 and 2.
    EXPECT_EQ(failures, (std::vector{true, true, true}));
    _disposer.Dispose();
}

}  // namespace
}  // namespace homeroom
