#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace homeroom {

/// Holds a pipe in a file's place, open at both ends and empty, so that reading it fails at once, as reading a file of
/// another user's does (the tests run as root, who may read any file).
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path path) : _path(std::move(path)) {
        std::filesystem::remove(_path);
        mkfifo(_path.c_str(), 0600);
        _descriptor = open(_path.c_str(), O_RDWR | O_NONBLOCK);
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    ~UnreadableFile() { close(_descriptor); }

    bool IsThere() const { return std::filesystem::is_fifo(_path); }
    /// Puts a file that can be read in its place.
    void Replace(std::string_view bytes) {
        std::filesystem::remove(_path);
        std::ofstream(_path) << bytes;
    }

private:
    std::filesystem::path _path;
    int _descriptor;
};

}  // namespace homeroom
