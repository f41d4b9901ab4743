#include "platform/host/log_file.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "platform/base/info_log.h"
#include "platform/files/data_folder.h"

namespace homeroom::host {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A folder that stops answering at the first line, until it is let go.
class HeldOutput final : public ILogOutput {
public:
    HeldOutput(std::vector<std::string>& lines, std::latch& held, std::latch& answers)
        : _lines(lines), _held(held), _answers(answers) {}

    bool Open() override { return true; }
    bool Append(std::string_view line) override {
        if (!std::exchange(_hasBeenHeld, true)) {
            _held.count_down();
            _answers.wait();
        }
        _lines.emplace_back(line);
        return true;
    }

private:
    std::vector<std::string>& _lines;
    std::latch& _held;
    std::latch& _answers;
    bool _hasBeenHeld = false;
};

std::chrono::steady_clock::time_point Soon() {
    return std::chrono::steady_clock::now() + 5s;
}

TEST(LogFile, NeverHoldsItsCallerAndSaysHowManyLinesItGaveUp) {
    std::vector<std::string> lines;
    std::latch held(1);
    std::latch answers(1);
    LogFile log(std::make_unique<HeldOutput>(lines, held, answers), false);
    error_log::Write("first");
    held.wait();

    constexpr size_t GivenUp = 75;
    const auto began = std::chrono::steady_clock::now();
    for (size_t line = 0; line < LogFile::MostWaitingLines + GivenUp; ++line) {
        error_log::Write(fmt::format("line {}", line));
    }
    info_log::Write("a note");
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
    EXPECT_FALSE(log.Flush(std::chrono::steady_clock::now() + 10ms));

    answers.count_down();
    ASSERT_TRUE(log.Flush(Soon()));
    error_log::Write("answered");
    ASSERT_TRUE(log.Flush(Soon()));
    ASSERT_EQ(lines.size(), LogFile::MostWaitingLines + 3);
    EXPECT_EQ(lines[LogFile::MostWaitingLines], fmt::format("line {}", LogFile::MostWaitingLines - 1));
    EXPECT_THAT(std::vector(lines.end() - 2, lines.end()),
                ElementsAre(fmt::format("{} log lines were dropped", GivenUp + 1), "answered"));
}

std::string Text(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// A data folder that cannot be made at start, and is made later, gets the log from then on.
TEST(LogFile, FollowsTheDataFolderOnceItIsMadeAndKeepsTheRunBefore) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path folder = fs::path(mkdtemp(root.data())) / "data";
    std::ofstream(folder) << "in the way";
    {
        LogFile log(folder, false);
        files::DataFolder data(folder);
        data.SetOnTaken([&] { log.Follow(); });
        ASSERT_TRUE(data.Fault());
        error_log::Write("unsaved");
        ASSERT_TRUE(log.Flush(Soon()));

        fs::remove(folder);
        data.Files().WriteInBackground("savegame.json", "saved");
        data.Files().Flush();
        ASSERT_TRUE(fs::exists(folder / "savegame.json"));
        error_log::Write("saved");
        ASSERT_TRUE(log.Flush(Soon()));
        data.SetOnTaken({});
    }
    EXPECT_EQ(Text(folder / "homeroom.log"), "1 log line was dropped\nsaved\n");
    {
        const LogFile log(folder, false);
        error_log::Write("next run");
    }
    EXPECT_EQ(Text(folder / "homeroom.previous.log"), "1 log line was dropped\nsaved\n");
    EXPECT_EQ(Text(folder / "homeroom.log"), "next run\n");
    fs::remove_all(root);
}

}  // namespace
}  // namespace homeroom::host
