// Reading and composing the compiled-in expansion table, the document's whole round trip;
// reading a table that ends in a long run of CRs, which must grow with the run's length;
// comparing the edited document with another table, as the editor does after every edit.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/document/table_diff.h"
#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"
#include "engine/settings/resources.h"

namespace {

std::vector<uint8_t> ExpansionBytes() {
    std::vector<uint8_t> bytes;
    LoadResourceStream("InventoryE.Txt", bytes);
    return bytes;
}

void BM_ReadTable(benchmark::State& state) {
    const std::vector<uint8_t> bytes = ExpansionBytes();
    InventoryTable table;
    for (auto _ : state) {
        ReadTable(table, bytes);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadTable);

void BM_ComposeTable(benchmark::State& state) {
    const std::vector<uint8_t> bytes = ExpansionBytes();
    InventoryTable table;
    ReadTable(table, bytes);
    for (auto _ : state) {
        auto composed = ComposeTable(table);
        benchmark::DoNotOptimize(composed.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ComposeTable);

// The document with one edited cell against the table it is compared with, both split anew.
void BM_DiffTablesBothSides(benchmark::State& state) {
    InventoryTable other;
    ReadTable(other, ExpansionBytes());
    InventoryTable document = other;
    document.Rows[16].Part(PartKind::grid).Left += 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(DiffTables(document, other));
}
BENCHMARK(BM_DiffTablesBothSides);

// The same with the compared table split once, as the editor keeps it.
void BM_DiffTablesAgainstReady(benchmark::State& state) {
    InventoryTable other;
    ReadTable(other, ExpansionBytes());
    const DiffReady ready(other);
    InventoryTable document = other;
    document.Rows[16].Part(PartKind::grid).Left += 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(DiffTables(document, ready));
}
BENCHMARK(BM_DiffTablesAgainstReady);

// The expansion table followed by a run of CRs with no LF after it: each CR ends a blank line.
std::vector<uint8_t> ExpansionWithCrRun(benchmark::State& state) {
    std::vector<uint8_t> bytes = ExpansionBytes();
    bytes.insert(bytes.end(), size_t(state.range(0)), uint8_t('\r'));
    state.SetComplexityN(state.range(0));
    return bytes;
}

void BM_ReadTableEndingInCrs(benchmark::State& state) {
    const std::vector<uint8_t> bytes = ExpansionWithCrRun(state);
    InventoryTable table;
    for (auto _ : state) {
        ReadTable(table, bytes);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadTableEndingInCrs)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Floor: one walk over the same bytes counting their line ends.
void BM_CountCrsFloor(benchmark::State& state) {
    const std::vector<uint8_t> bytes = ExpansionWithCrRun(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), uint8_t('\r')));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_CountCrsFloor)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
