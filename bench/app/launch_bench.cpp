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

// Both programs start on the offscreen platform, in a private temporary and runtime folder
// where no other running editor holds the single-instance lock.
void QuietEnvironment() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("TMPDIR", QuietHome().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", QuietHome().c_str(), 1);
}

std::vector<std::string> BareWindow() {
    return {ORNIVALE_BARE_WINDOW, QuietHome() + "bare.bmp"};
}

std::vector<std::string> Editor() {
    return {ORNIVALE_EDITOR, "--home", QuietHome(), "--screenshot", QuietHome() + "editor.bmp"};
}

double PerIteration(const benchmark::State& state, double total) {
    return total / double(std::max<int64_t>(state.iterations(), 1));
}

void Launch(benchmark::State& state, const std::vector<std::string>& arguments) {
    QuietEnvironment();
    const double before = ChildrenMilliseconds();
    for (auto _ : state)
        if (!Run(arguments)) state.SkipWithError("the program failed");
    state.counters["child_cpu_ms"] = PerIteration(state, ChildrenMilliseconds() - before);
}

void BM_BareMainWindow(benchmark::State& state) {
    Launch(state, BareWindow());
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditorLaunch(benchmark::State& state) {
    Launch(state, Editor());
}
BENCHMARK(BM_EditorLaunch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The goal's figure: each iteration starts the bare window, then the editor, so a change of
// the machine's load between the two runs above falls on both here.
void BM_EditorOverBareWindow(benchmark::State& state) {
    QuietEnvironment();
    double bare = 0;
    double editor = 0;
    for (auto _ : state) {
        const double start = ChildrenMilliseconds();
        if (!Run(BareWindow())) state.SkipWithError("the bare window failed");
        const double between = ChildrenMilliseconds();
        if (!Run(Editor())) state.SkipWithError("the editor failed");
        bare += between - start;
        editor += ChildrenMilliseconds() - between;
    }
    state.counters["bare_cpu_ms"] = PerIteration(state, bare);
    state.counters["editor_cpu_ms"] = PerIteration(state, editor);
    state.counters["ratio"] = bare > 0 ? editor / bare : 0;
}
BENCHMARK(BM_EditorOverBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
