#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// What students and staff have in common: models, figures, indicators and names.
void InstallCharacter(di::Container& container);

}  // namespace homeroom
