#include "platform/base/assets.h"

#include <QDirIterator>
#include <QResource>
#include <algorithm>

#include <fmt/core.h>

#include "platform/base/errors.h"

// The bundle that assets/CMakeLists.txt hands to the linker.
extern "C" const unsigned char _binary_assets_rcc_start[];
// Hands the views compiled at build time to the QML engine; calling it keeps them in the program.
int qInitResources_qmlcache_views();

namespace homeroom::assets {
namespace {

QString ResourcePath(std::string_view path) {
    Mount();
    return ":/" + QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace

void Mount() {
    [[maybe_unused]] static const bool mounted = QResource::registerResource(_binary_assets_rcc_start);
    [[maybe_unused]] static const int compiled = qInitResources_qmlcache_views();
}

bool Exists(std::string_view path) {
    return QResource(ResourcePath(path)).data() != nullptr;
}

std::string_view Read(std::string_view path) {
    const QResource resource(ResourcePath(path));
    if (!resource.data()) throw ContentException(fmt::format("{}: no such asset", path));
    return {reinterpret_cast<const char*>(resource.data()), static_cast<size_t>(resource.size())};
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    for (QDirIterator file(ResourcePath(folder), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        paths.push_back(file.next().mid(2).toStdString());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace homeroom::assets
