#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rx/subject.h"

namespace homeroom::host {

/// What a loaded scene holds: its scope, its nodes, its views.
class IScene {
public:
    virtual ~IScene() = default;

    /// Ends the scene, which is destroyed afterwards.
    virtual void Unload() {}
};

using SceneFactory = std::function<std::unique_ptr<IScene>()>;

/// Loads scenes by index, side by side. Requests are carried out in order and between frames: one a frame, and never
/// in the frame that made them.
class SceneLoader {
public:
    void Register(int index, SceneFactory factory) { _factories[index] = std::move(factory); }
    bool IsRegistered(int index) const { return _factories.contains(index); }

    /// Both start at once. The stream emits and completes when the work is done, for a late subscriber too, or fails
    /// with what the scene threw. A scene that is already as requested stays as it is.
    rx::Observable<Unit> Load(int index) { return Enqueue(index, &SceneLoader::LoadNow); }
    rx::Observable<Unit> Unload(int index) { return Enqueue(index, &SceneLoader::UnloadNow); }

    /// True from the moment the scene's factory is called until the scene has ended.
    bool IsLoaded(int index) const;
    bool IsBusy() const { return !_requests.empty(); }
    /// From 0 to 1: the share of the requests that are done, since the loader was last idle.
    float Progress() const;

    /// The scene chosen last, or the oldest if that one is gone.
    std::optional<int> ActiveScene() const;
    /// Throws `ArgumentException` if the scene is not loaded.
    void SetActiveScene(int index);

    /// Carries out the next request. The engine calls it once a frame.
    void Step();
    /// Unloads every scene, newest first, and forgets the requests.
    void UnloadAll();

private:
    using Operation = void (SceneLoader::*)(int index);
    struct Request {
        int Index;
        Operation Work;
        int64_t Frame;
        rx::Subject<> Done;
    };
    struct Loaded {
        int Index;
        std::unique_ptr<IScene> Scene;
    };

    rx::Observable<Unit> Enqueue(int index, Operation work);
    void LoadNow(int index);
    void UnloadNow(int index);

    std::map<int, SceneFactory> _factories;
    std::vector<Loaded> _loaded;
    std::deque<Request> _requests;
    std::optional<int> _active;
    int _doneCount = 0;
};

}  // namespace homeroom::host
