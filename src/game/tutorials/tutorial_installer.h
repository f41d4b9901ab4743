#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// The twelve tutorials and what they guide the player with. It follows the features that their steps drive.
void InstallTutorials(di::Container& container);

}  // namespace homeroom
