#pragma once

#include <filesystem>
#include <ios>
#include <string_view>

namespace homeroom {

/// Writes text files for a developer to read. Throws if it cannot.
class DebugIO {
public:
    /// `basePath` is as a rule the data folder.
    explicit DebugIO(std::filesystem::path basePath) : _basePath(std::move(basePath)) {}

    void SetIsEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    void WriteFile(std::string_view content, std::string_view filename) const;
    void AppendToFile(std::string_view content, std::string_view filename) const;

private:
    void Write(std::string_view operation, std::ios::openmode mode, std::string_view content,
               std::string_view filename) const;

    std::filesystem::path _basePath;
    bool _isEnabled = true;
};

}  // namespace homeroom
