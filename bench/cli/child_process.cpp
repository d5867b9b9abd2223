/*
 * Starts a program as a child process with its standard output and error thrown away, waits for
 * it, and reports its wall time, its own processor time and its exit code. CliUnderTest picks
 * which command-line binary the benchmarks start.
 */
#include "child_process.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

} // namespace

std::string CliUnderTest() {
    const char* other = std::getenv("ORNIVALE_BENCH_CLI");
    // An empty ORNIVALE_BENCH_CLI counts as unset and falls back to the path fixed at build time.
    return other && *other ? other : ORNIVALE_CLI;
}

ProcessTimes RunProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens happen in the child only, so its writes to descriptors 1 and 2 are discarded and
    // the benchmark's own output stays as it is.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The clock starts before posix_spawn, so the wall time includes creating the process.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command[0]);
    int status = 0;
    rusage usage{};
    // wait4 fills usage for this child alone, unlike getrusage with RUSAGE_CHILDREN, which sums
    // every ended child.
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status)) throw std::runtime_error("did not exit: " + command[0]);
    return {std::chrono::duration<double>(end - start).count(),
            Seconds(usage.ru_utime) + Seconds(usage.ru_stime), WEXITSTATUS(status)};
}
