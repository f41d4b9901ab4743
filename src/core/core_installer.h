#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// What the project scope has once: the logger, the dispatcher, the event bus, frame time and randomness.
/// The `Loop` has to be bound already.
void InstallCore(di::Container& container);

}  // namespace homeroom
