// Whole-process timing of ornivale-cli commands against an empty QCoreApplication program.
// Each iteration runs the command and the empty program one after the other, so both see
// the same machine load; "floor_ms" is the empty program and "ratio" the command over it
// in wall time. "cpu_ratio" compares processor time: it leaves out waiting for the disk,
// which a command that saves pays for its fsync and the empty program does not.
// ORNIVALE_BENCH_CLI names another ornivale-cli to time, e.g. an older build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

const std::string Tables = ORNIVALE_TABLES;

std::string CliUnderTest() {
    const char* other = std::getenv("ORNIVALE_BENCH_CLI");
    return other && *other ? other : ORNIVALE_CLI;
}

struct ProcessTimes {
    double Wall = 0;
    double Processor = 0;
};

double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Runs program with args, its output to /dev/null; its wall and processor time in seconds.
ProcessTimes RunProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    // check exits 1 on the game's tables (they carry warnings); anything above is a failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        throw std::runtime_error("failed: " + command[0] + " " + command[1]);
    return {std::chrono::duration<double>(end - start).count(),
            Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

void AgainstEmptyProgram(benchmark::State& state, std::vector<std::string> arguments) {
    std::vector<std::string> command{CliUnderTest()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ProcessTimes floor, total;
    for (auto _ : state) {
        const ProcessTimes run = RunProcess(command);
        state.SetIterationTime(run.Wall);
        total.Wall += run.Wall;
        total.Processor += run.Processor;
        const ProcessTimes empty = RunProcess({EMPTY_CORE_APP});
        floor.Wall += empty.Wall;
        floor.Processor += empty.Processor;
    }
    const double runs = double(state.iterations());
    state.counters["floor_ms"] = floor.Wall / runs * 1000;
    state.counters["ratio"] = total.Wall / floor.Wall;
    state.counters["cpu_ratio"] = total.Processor / floor.Processor;
}

std::string Scratch(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_EmptyCoreApplication(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(RunProcess({EMPTY_CORE_APP}).Wall);
}
BENCHMARK(BM_EmptyCoreApplication)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CheckExpansionTable(benchmark::State& state) {
    AgainstEmptyProgram(state, {"check", Tables + "/INVENTORYE.TXT"});
}
BENCHMARK(BM_CheckExpansionTable)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CheckJson(benchmark::State& state) {
    AgainstEmptyProgram(state, {"check", Tables + "/INVENTORYE.TXT", "--json"});
}
BENCHMARK(BM_CheckJson)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TableNormalize(benchmark::State& state) {
    AgainstEmptyProgram(state, {"table", "normalize", Tables + "/INVENTORYE.TXT", "-o",
                                Scratch("ornivale_bench_normalized.txt")});
}
BENCHMARK(BM_TableNormalize)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TableFixGrid(benchmark::State& state) {
    AgainstEmptyProgram(state, {"table", "fix-grid", Tables + "/INVENTORYE.TXT", "--cover", "-o",
                                Scratch("ornivale_bench_covered.txt")});
}
BENCHMARK(BM_TableFixGrid)->UseManualTime()->Unit(benchmark::kMillisecond);

// Not held to the floor: draws and encodes an 800x600 picture. Shows the PNG level's cost.
void BM_Render800(benchmark::State& state) {
    std::filesystem::create_directories(Scratch("ornivale_bench_home"));
    AgainstEmptyProgram(state, {"render", "--home", Scratch("ornivale_bench_home"), "--row", "16",
                                "-o", Scratch("ornivale_bench_render.png")});
}
BENCHMARK(BM_Render800)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
