// Launch of the editor to its first drawn window against a bare Qt main window with a
// menu bar and a status bar, each started as its own process on the offscreen platform
// (no splash) and ended once its first frame is saved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// A home folder whose Options.ini starts the editor without its splash window.
const std::string& QuietHome() {
    static const std::string home = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ornivale-launch-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return std::string();
        std::ofstream(pattern + "/Options.ini", std::ios::binary)
            << "[Startup]\r\nSplashScreen=0\r\nResolution=1\r\nGame=1\r\n";
        return pattern + "/";
    }();
    return home;
}

// Runs the program to its end; false when it could not start or failed.
bool Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Processor time of every child ended so far, in milliseconds: steadier than the wall
// clock on a busy machine.
double ChildrenMilliseconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void Launch(benchmark::State& state, const std::vector<std::string>& arguments) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A private temporary and runtime folder: no other running editor holds this lock.
    ::setenv("TMPDIR", QuietHome().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", QuietHome().c_str(), 1);
    const double before = ChildrenMilliseconds();
    for (auto _ : state)
        if (!Run(arguments)) state.SkipWithError("the program failed");
    state.counters["child_cpu_ms"] =
        (ChildrenMilliseconds() - before) / double(std::max<int64_t>(state.iterations(), 1));
}

void BM_BareMainWindow(benchmark::State& state) {
    Launch(state, {ORNIVALE_BARE_WINDOW, QuietHome() + "bare.bmp"});
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditorLaunch(benchmark::State& state) {
    Launch(state,
           {ORNIVALE_EDITOR, "--home", QuietHome(), "--screenshot", QuietHome() + "editor.bmp"});
}
BENCHMARK(BM_EditorLaunch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
