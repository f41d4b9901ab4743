/*
 * Declares the function that registers the cloud-save panel's parts.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallCloudSaveUi(di::Container& container);

}  // namespace homeroom
