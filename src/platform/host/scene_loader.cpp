/*
 * Carries out queued scene loads and unloads, one per call of `Step` and in the order of asking.
 * `Enqueue` stamps a request with the current frame, and `Step` leaves the front one alone while
 * that frame lasts. The outcome reaches the caller through the request's subject, once the request
 * has left the queue. `LoadNow` and `UnloadNow` change nothing if the scene is already as asked.
 */
#include "platform/host/scene_loader.h"

#include <fmt/core.h>

#include "platform/base/error_log.h"
#include "platform/loop/loop.h"

namespace homeroom::host {

bool SceneLoader::IsLoaded(int index) const {
    return std::ranges::count(_loaded, index, &Loaded::Index) > 0;
}

float SceneLoader::Progress() const {
    // With 1 done and 3 waiting, this is 1 / (1 + 3) = 0.25. The test for an idle loader also
    // keeps the divisor above zero.
    return IsBusy() ? static_cast<float>(_doneCount) / static_cast<float>(_doneCount + _requests.size()) : 1;
}

std::optional<int> SceneLoader::ActiveScene() const {
    return _active || _loaded.empty() ? _active : _loaded.front().Index;
}

void SceneLoader::SetActiveScene(int index) {
    if (!IsLoaded(index)) throw ArgumentException(fmt::format("Scene {} is not loaded.", index));
    _active = index;
}

void SceneLoader::Step() {
    if (_requests.empty()) _doneCount = 0;
    if (_requests.empty() || _requests.front().Frame == Loop::Current().FrameCount()) return;

    // A copy, since `pop_front` destroys the queued one before its subject is told.
    const Request request = _requests.front();
    Error failure;
    try {
        (this->*request.Work)(request.Index);
    } catch (...) {
        failure = std::current_exception();
    }
    _requests.pop_front();
    ++_doneCount;

    if (failure) {
        // Some loads are not waited for; their failure must not pass in silence.
        if (!request.Done.HasObservers()) error_log::Write(failure);
        return request.Done.OnError(failure);
    }
    request.Done.OnCompleted();
}

void SceneLoader::UnloadAll() {
    while (!_loaded.empty()) {
        UnloadNow(_loaded.back().Index);
    }
    _requests.clear();
}

rx::Observable<Unit> SceneLoader::Enqueue(int index, Operation work) {
    _requests.push_back({index, work, Loop::Current().FrameCount()});
    return _requests.back().Done.Concat(rx::Return(Unit{}));
}

void SceneLoader::LoadNow(int index) {
    if (IsLoaded(index)) return;
    if (!IsRegistered(index)) throw ArgumentOutOfRangeException(fmt::format("There is no scene {}.", index));
    // The entry goes in before the factory runs, so that `IsLoaded` is already true inside it. A
    // factory that throws has its entry taken out again.
    Loaded& loaded = _loaded.emplace_back(Loaded{index, nullptr});
    try {
        loaded.Scene = _factories[index]();
    } catch (...) {
        _loaded.pop_back();
        throw;
    }
}

void SceneLoader::UnloadNow(int index) {
    const auto loaded = std::ranges::find(_loaded, index, &Loaded::Index);
    if (loaded == _loaded.end()) return;
    error_log::Guarded([&] { loaded->Scene->Unload(); });
    loaded->Scene.reset();
    _loaded.erase(loaded);
    // Without a choice, `ActiveScene` falls back to the oldest scene still loaded.
    if (_active == index) _active.reset();
}

}  // namespace homeroom::host
