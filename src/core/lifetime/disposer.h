#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/di/scope.h"
#include "platform/rx/disposable.h"

namespace homeroom {

namespace scene {
class Node;
}

enum class DisposerType { Level = 0, Game = 1, Savegame = 2, Project = 3, SubContext = 4, SavegameLoader = 5 };

/// The scope's kind as a log line shows it.
std::string ToColoredDisposerName(DisposerType type);

/// The lifetime of a container's scope. Its items end in the order in which they were added; it never reopens.
class Disposer final : public IDisposer, public IDisposable {
public:
    explicit Disposer(DisposerType type, std::string identifier = {})
        : _type(type), _identifier(std::move(identifier)) {}

    void Add(rx::Disposable disposable) override;
    void Dispose() override;

    DisposerType Type() const { return _type; }
    const std::string& Identifier() const { return _identifier; }

private:
    DisposerType _type;
    std::string _identifier;
    rx::CompositeDisposable _items;
};

/// Runs `action` once, when `disposer` ends; at once if it already has.
void OnDisposal(IDisposer& disposer, std::function<void()> action);

/// Destroys the node when `disposer` ends.
scene::Node AddTo(scene::Node node, IDisposer& disposer);

/// Keeps the object alive until `disposer` ends, and then calls its `Dispose` if it has one.
template <class T>
std::shared_ptr<T> AddTo(std::shared_ptr<T> object, IDisposer& disposer) {
    if constexpr (requires { object->Dispose(); }) {
        OnDisposal(disposer, [object] { object->Dispose(); });
    } else {
        rx::KeepAlive(object).AddTo(disposer);
    }
    return object;
}

}  // namespace homeroom
