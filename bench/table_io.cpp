// Reading and composing the compiled-in expansion table, the document's whole round trip.

#include <benchmark/benchmark.h>

#include <vector>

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

} // namespace
