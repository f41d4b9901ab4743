/*
 * Runs the current test a second time in a process of its own and talks with it over two pipes.
 * The constructor spawns the same program with a filter for this one test and a variable in its
 * environment, which HelpersArgument finds there. Closing the input pipe is the test's signal to
 * the helper, and single bytes on descriptor 3 are the answers that Hear reads. Wait or the
 * destructor reaps the process, and a _pid of -1 means that there is none left to reap.
 */
#include "support/helper_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace homeroom {
namespace {

constexpr const char* ArgumentVariable = "HOMEROOM_TEST_HELPER";
/// The helper's end of the pipe that carries its answers.
constexpr int AnswerDescriptor = 3;

// Takes an error number, as the posix_spawn functions return it rather than set errno.
void Check(int result, const char* what) {
    if (result != 0) throw std::system_error(result, std::generic_category(), what);
}

/// The test's environment, less what would make the helper run another test or none: a shard's part of the tests.
std::vector<std::string> HelpersEnvironment(const std::string& argument) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        const std::string_view name = entry.substr(0, entry.find('='));
        // With one test filtered and four shards, shard 0 would run it and shard 2 would run
        // nothing. An inherited argument goes too, so that the one added below is the only one.
        if (name != ArgumentVariable && !name.starts_with("GTEST_SHARD") && name != "GTEST_TOTAL_SHARDS")
            environment.emplace_back(entry);
    }
    environment.push_back(std::string(ArgumentVariable) + "=" + argument);
    return environment;
}

}  // namespace

HelperProcess::HelperProcess(const std::string& argument) {
    // Only within a running test: outside one, gtest returns null here.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::vector<std::string> environment = HelpersEnvironment(argument);
    // These arrays point into the strings above, which must stay unchanged until the spawn is
    // done.
    std::vector<char*> arguments{program.data(), filter.data(), nullptr};
    std::vector<char*> variables;
    for (std::string& variable : environment)
        variables.push_back(variable.data());
    variables.push_back(nullptr);

    // Every descriptor and the actions are let go whichever step throws: a constructor that throws runs no destructor.
    struct Pipe {
        int Ends[2] = {-1, -1};
        ~Pipe() {
            for (const int end : Ends) {
                if (end >= 0) close(end);
            }
        }
    } input, answers;
    // Close-on-exec matters: a helper that inherited the write end of its own input would never
    // hear that input end.
    if (pipe2(input.Ends, O_CLOEXEC) != 0) Check(errno, "pipe2");
    if (pipe2(answers.Ends, O_CLOEXEC) != 0) Check(errno, "pipe2");
    struct Actions {
        posix_spawn_file_actions_t Made;
        Actions() { Check(posix_spawn_file_actions_init(&Made), "posix_spawn_file_actions_init"); }
        Actions(const Actions&) = delete;
        Actions& operator=(const Actions&) = delete;
        ~Actions() { posix_spawn_file_actions_destroy(&Made); }
    } actions;
    // The order counts. With 0 to 2 in use the pipes may get 3 to 6, so the input must be copied
    // from 3 to 0 before the answers' end is put over 3.
    Check(posix_spawn_file_actions_adddup2(&actions.Made, input.Ends[0], STDIN_FILENO),
          "posix_spawn_file_actions_adddup2");
    Check(posix_spawn_file_actions_addopen(&actions.Made, STDOUT_FILENO, "/dev/null", O_WRONLY, 0),
          "posix_spawn_file_actions_addopen");
    Check(posix_spawn_file_actions_adddup2(&actions.Made, answers.Ends[1], AnswerDescriptor),
          "posix_spawn_file_actions_adddup2");
    pid_t pid = -1;
    Check(posix_spawn(&pid, program.c_str(), &actions.Made, nullptr, arguments.data(), variables.data()),
          "posix_spawn");
    _pid = pid;
    // The -1 left behind keeps the pipe's destructor from closing what this object now owns. The
    // helper's two ends are closed here, so that its death shows as an end of file.
    _input = std::exchange(input.Ends[1], -1);
    _answers = std::exchange(answers.Ends[0], -1);
}

HelperProcess::~HelperProcess() {
    if (_pid > 0) {
        // SIGKILL cannot be caught, so the wait that follows is short, and it leaves no zombie.
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    for (const int descriptor : {_input, _answers}) {
        if (descriptor >= 0) close(descriptor);
    }
}

void HelperProcess::EndInput() {
    if (_input >= 0) close(_input);
    // A second call or the destructor must not close the number again, as another file may have it
    // by then.
    _input = -1;
}

std::optional<char> HelperProcess::Hear(std::chrono::milliseconds most) {
    // A signal that breaks the wait is no silence: the wait goes on for what is left of the bound.
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd answers{.fd = _answers, .events = POLLIN, .revents = 0};
        // A bound already past becomes 0, as poll would take a negative number for no bound at
        // all.
        const int ready = poll(&answers, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready != 1) return std::nullopt;
        char byte = 0;
        ssize_t count = 0;
        do {
            count = read(_answers, &byte, 1);
        } while (count < 0 && errno == EINTR);
        // A hang-up wakes poll as well: read then gives 0, which means that the helper ended
        // without an answer.
        if (count != 1) return std::nullopt;
        return byte;
    }
}

std::optional<int> HelperProcess::Wait(std::chrono::milliseconds most) {
    if (_pid <= 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + most;
    int status = 0;
    for (pid_t ended = 0; ended != _pid;) {
        ended = waitpid(_pid, &status, WNOHANG);
        if (ended < 0 && errno != EINTR) return std::nullopt;
        if (ended == _pid) break;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Once reaped, the number may go to another process, which the destructor must not kill. A
    // second Wait therefore returns nothing.
    _pid = -1;
    // A helper that SIGKILL (9) ended gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::optional<std::string> HelpersArgument() {
    const char* argument = std::getenv(ArgumentVariable);
    return argument ? std::optional<std::string>(argument) : std::nullopt;
}

void HelperSays(char byte) {
    (void)!write(AnswerDescriptor, &byte, 1);
}

void EndWithin(std::chrono::seconds most) {
    struct sigaction action{};
    // The handler may interrupt anything, even the allocator, so it makes only async-signal-safe
    // calls.
    action.sa_handler = [](int) {
        constexpr std::string_view Said = "The process did not end within its bound, so the test ends it.\n";
        (void)!write(STDERR_FILENO, Said.data(), Said.size());
        _exit(124);
    };
    sigaction(SIGALRM, &action, nullptr);
    // A process has one alarm: a later call replaces it, and zero seconds cancels it.
    alarm(static_cast<unsigned>(most.count()));
}

}  // namespace homeroom
