/*
 * Collects what has to end with a scope and turns plain actions and scene nodes into such items.
 * `OnDisposal` is the common path: it wraps an action as a disposable and adds it to the given
 * disposer, and the node overload of `AddTo` builds on it.
 */
#include "core/lifetime/disposer.h"

#include "core/logging/log_colorizer.h"
#include "extensions/string_extensions.h"
#include "platform/scene/node.h"
#include "platform/text/format.h"

namespace homeroom {

std::string ToColoredDisposerName(DisposerType type) {
    switch (type) {
        case DisposerType::Level: return Colorize("Level", LogColorizer::ConsoleDarkOrange);
        case DisposerType::Game: return Colorize("Game", LogColorizer::ConsoleBlue);
        case DisposerType::Savegame: return Colorize("Savegame", LogColorizer::ConsoleGreen);
        case DisposerType::Project: return Colorize("Project", LogColorizer::ConsoleMagenta);
        case DisposerType::SubContext: return Colorize("SubContext", LogColorizer::ConsoleOrange);
        case DisposerType::SavegameLoader: return Colorize("Savegame Loader", LogColorizer::ConsoleGreen);
    }
    // Reached only by a value outside the enum, such as a cast from 6.
    throw ArgumentOutOfRangeException(text::Format("type: {0}", type));
}

void Disposer::Add(rx::Disposable disposable) {
    _items.Add(std::move(disposable));
}

void Disposer::Dispose() {
    _items.Dispose();
}

void OnDisposal(IDisposer& disposer, std::function<void()> action) {
    disposer.Add(rx::Disposable::Create(std::move(action)));
}

scene::Node AddTo(scene::Node node, IDisposer& disposer) {
    // If the disposer has already ended, the node is destroyed here and the caller gets back a
    // destroyed node.
    OnDisposal(disposer, [node] { node.Destroy(); });
    return node;
}

}  // namespace homeroom
