// Cost of the settings reads of a full reload: opening the stores, then reading every
// layout key of the compiled-in copy, with and without an Options.ini beside the program.
#include "base/file_bytes.h"
#include "engine/core/editor_core.h"
#include "engine/settings/ini_disk_file.h"
#include "engine/settings/ini_file.h"
#include "engine/settings/resources.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

class NoPrompt : public IPrompt {
public:
    PromptButton Show(const PromptRequest&) override { return PromptButton::Cancel; }
};

std::string Bytes(const char* resource) {
    std::vector<uint8_t> bytes;
    LoadResourceStream(resource, bytes);
    return std::string(bytes.begin(), bytes.end());
}

// Every (section, key) of the compiled-in layout sections.
std::vector<std::pair<std::string, std::string>> LayoutKeys() {
    IniFile internal = IniFile::Parse(Bytes("Options.ini"));
    std::vector<std::pair<std::string, std::string>> keys;
    for (const char* section : {"Inventory", "Buysell", "Trade", "Transmogrif", "Stash", "Vault",
                                "Trophy", "Hiraling", "Bar", "Border"})
        for (const auto& key : internal.SectionKeys(section))
            keys.emplace_back(section, key);
    return keys;
}

void ReloadSettings(benchmark::State& state, const std::string& optionsIni) {
    auto home = std::filesystem::temp_directory_path() / "ornivale-bench-settings";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    if (!optionsIni.empty())
        WriteFileAtomic(
            (home / "Options.ini").string(),
            std::span(reinterpret_cast<const uint8_t*>(optionsIni.data()), optionsIni.size()));
    NoPrompt prompt;
    EditorCore main(prompt);
    main.SetProgramDir(home.string());
    auto keys = LayoutKeys();
    for (auto _ : state) {
        main.CloseSettings();
        main.OpenSettings(true);
        for (const auto& [section, key] : keys)
            benchmark::DoNotOptimize(main.ReadSettingString(section, key, ""));
    }
    state.counters["keys"] = double(keys.size());
    std::filesystem::remove_all(home);
}

void BM_ReloadSettingsCompiledInOnly(benchmark::State& state) {
    ReloadSettings(state, "");
}
void BM_ReloadSettingsWithOptionsIni(benchmark::State& state) {
    ReloadSettings(state, Bytes("OptionsExportL.ini"));
}
// The largest Options.ini read: the detailed template padded with blank lines to the size
// limit. Its reads must cost about what reading the file costs, not lines times keys.
void BM_ReloadSettingsWithLargestOptionsIni(benchmark::State& state) {
    std::string detailed = Bytes("OptionsExportL.ini");
    std::string padding;
    for (size_t at = detailed.size(); at + 2 <= MaxIniFileSize; at += 2)
        padding += "\r\n";
    ReloadSettings(state, "[Startup]\r\n" + padding.substr(12) + detailed);
}
// Floor: reading and parsing the same bytes once.
void BM_ParseLargestOptionsIniOnce(benchmark::State& state) {
    std::string bytes(MaxIniFileSize, '\n');
    for (auto _ : state)
        benchmark::DoNotOptimize(IniFile::Parse(bytes));
}

BENCHMARK(BM_ReloadSettingsCompiledInOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReloadSettingsWithOptionsIni)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReloadSettingsWithLargestOptionsIni)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLargestOptionsIniOnce)->Unit(benchmark::kMillisecond);

} // namespace
