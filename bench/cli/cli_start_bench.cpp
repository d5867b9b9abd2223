// Whole-process timing of ornivale-cli commands against an empty QCoreApplication program.
// Each iteration runs the command and the empty program one after the other, so both see
// the same machine load; "floor_ms" is the empty program and "ratio" the command over it
// in wall time. "cpu_ratio" compares processor time: it leaves out waiting for the disk,
// which a command that saves pays for its fsync and the empty program does not.
// ORNIVALE_BENCH_CLI names another ornivale-cli to time, e.g. an older build.
#include <benchmark/benchmark.h>

#include "child_process.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string Tables = ORNIVALE_TABLES;

// The command's times; check exits 1 on the game's tables (they carry warnings), anything
// above is a failure.
ProcessTimes RunCommand(const std::vector<std::string>& command) {
    const ProcessTimes run = RunProcess(command);
    if (run.ExitCode > 1) throw std::runtime_error("failed: " + command[0] + " " + command[1]);
    return run;
}

void AgainstEmptyProgram(benchmark::State& state, std::vector<std::string> arguments) {
    std::vector<std::string> command{CliUnderTest()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ProcessTimes floor, total;
    for (auto _ : state) {
        const ProcessTimes run = RunCommand(command);
        state.SetIterationTime(run.Wall);
        total.Wall += run.Wall;
        total.Processor += run.Processor;
        const ProcessTimes empty = RunCommand({EMPTY_CORE_APP});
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
        state.SetIterationTime(RunCommand({EMPTY_CORE_APP}).Wall);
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
