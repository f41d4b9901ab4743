#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "platform/files/instance_lock.h"

namespace homeroom {

/// A run's steady clock, which the test moves on; `isStill` for one that only the test moves.
class TestClock {
public:
    TestClock() = default;
    explicit TestClock(bool isStill) {
        if (isStill) _still = std::chrono::steady_clock::now();
    }
    files::InstanceLock::Clock Now() const {
        return [passed = _passed, still = _still] {
            return still.value_or(std::chrono::steady_clock::now()) + std::chrono::seconds(passed->load());
        };
    }
    void Pass(std::chrono::seconds time) { *_passed += time.count(); }

private:
    std::shared_ptr<std::atomic<int64_t>> _passed = std::make_shared<std::atomic<int64_t>>(0);
    std::optional<std::chrono::steady_clock::time_point> _still;
};

/// The locks of a client of a network file system that keeps them to itself: every lock is granted, and none that
/// another machine holds is seen.
inline files::InstanceLock::Locking LocksOfItsOwn(int, bool) {
    return files::InstanceLock::Locking::Taken;
}

/// What a game on another machine, named `host`, stands on, as the client there sees the shared folder.
inline files::InstanceLock::Ground OtherMachine(const std::string& host, const TestClock& clock = {}) {
    return {
        .Lock = LocksOfItsOwn, .Now = clock.Now(), .Self = files::InstanceLock::Machine{host, host + "'s id", host}};
}

/// What a game stands on through a file system that numbers its files by path, as sshfs and every one on FUSE's
/// high-level interface do: every file and folder answers the same inode, whatever another machine renames in under its
/// name, and no two names can be exchanged.
inline files::InstanceLock::Ground NumberedByPath(files::InstanceLock::Ground ground = {}) {
    ground.Status = [](struct stat& status) { status.st_ino = 1; };
    ground.HasNoExchange = true;
    return ground;
}

/// Puts a lock file of another machine's game in the folder as that game does, written whole and renamed into place,
/// with the time on that machine's clock, `ahead` of this one's.
inline void MarkAsAnotherMachine(const std::filesystem::path& folder, int mark,
                                 std::chrono::seconds ahead = std::chrono::seconds(0)) {
    using namespace std::chrono;
    const int64_t time = duration_cast<seconds>(system_clock::now().time_since_epoch() + ahead).count();
    std::ofstream(folder / "lock-words") << fmt::format(
        "machine 0a1b2c3d4e5f\nboot 9f8e7d\nhost lab-7\nprocess 4242\nrun 00000000deadbeef\nmark {}\ntime {}\n", mark,
        time);
    std::filesystem::rename(folder / "lock-words", folder / files::InstanceLock::FileName);
}

}  // namespace homeroom
