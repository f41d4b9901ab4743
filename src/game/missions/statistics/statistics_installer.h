#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// The statistics panels and the HUD's happiness gauge.
void InstallSchoolStatistics(di::Container& container);

}  // namespace homeroom
