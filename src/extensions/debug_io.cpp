/*
 * Both public writers share one path and differ in the open mode: one replaces the file's text,
 * the other adds to its end.
 */
#include "extensions/debug_io.h"

#include <fstream>

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/base/info_log.h"

namespace homeroom {

void DebugIO::WriteFile(std::string_view content, std::string_view filename) const {
    Write("WriteFile", std::ios::trunc, content, filename);
}

void DebugIO::AppendToFile(std::string_view content, std::string_view filename) const {
    Write("AppendToFile", std::ios::app, content, filename);
}

void DebugIO::Write(std::string_view operation, std::ios::openmode mode, std::string_view content,
                    std::string_view filename) const {
    if (!_isEnabled) return;

    const auto path = _basePath / filename;
    info_log::Write(fmt::format("[{}] {}", operation, path.string()));
    // Binary mode keeps line ends as given, even on Windows.
    std::ofstream file(path, mode | std::ios::binary);
    file << content;
    file.close();
    // Closing flushes the buffer, so this one check catches a failed open, write or flush.
    if (!file) throw Exception(fmt::format("Could not write {}", path.string()));
}

}  // namespace homeroom
