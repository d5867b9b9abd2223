// One full preview redraw: the overlay, DrawPreview (panel, border, bar from the
// compiled-in art) and composing the four layers into the displayed image, all of it, per
// page and layout mode, against the floor of one memcpy of an 800x600 frame.
#include "engine/core/editor_core.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include <stdlib.h>

namespace {

class SilentPrompt : public IPrompt {
public:
    PromptButton Show(const PromptRequest&) override { return PromptButton::Cancel; }
};

// One engine for all runs, started from an empty home so every graphic is compiled in.
EditorCore& Engine() {
    static SilentPrompt prompt;
    static std::unique_ptr<EditorCore> main = [] {
        std::string home = (std::filesystem::temp_directory_path() / "ornivale-XXXXXX").string();
        if (!::mkdtemp(home.data())) home = std::filesystem::temp_directory_path().string();
        auto engine = std::make_unique<EditorCore>(prompt);
        engine->SetProgramDir(home);
        engine->OpenSettings(true);
        engine->ReloadPreview(true);
        engine->LoadTable("");
        engine->SetBorderLayer(true);
        engine->SetPanelLayer(true);
        engine->SetBarLayer(true);
        engine->DrawOverlay(engine->SelectedPart());
        std::filesystem::remove(home);
        return engine;
    }();
    return *main;
}

// Arguments: the 800x600 row of the page, the layout mode 0..3.
void FullRedraw(benchmark::State& state) {
    EditorCore& main = Engine();
    int mode = int(state.range(1));
    bool lowRes = mode < 2;
    main.SelectRow(int(state.range(0)) - (lowRes ? 16 : 0));
    main.SetLowRes(lowRes);
    main.SetClassic(mode % 2 == 0);
    main.SetBorderMode(BorderChoice::BesidePanel);
    for (auto _ : state) {
        // As a change of page does, and the whole image composed as after a change of mode.
        main.DrawOverlay(main.SelectedPart());
        main.DrawPreview();
        main.Layers().Stale = {0, 0, ScreenWidth, ScreenHeight};
        benchmark::DoNotOptimize(main.ComposePreview().Bits());
    }
}

// The two halves of a redraw apart, for the character page at 800x600 expansion.
void DrawOnly(benchmark::State& state) {
    EditorCore& main = Engine();
    main.SelectRow(16);
    main.SetLowRes(false);
    main.SetClassic(false);
    for (auto _ : state) {
        main.DrawPreview();
        benchmark::DoNotOptimize(main.Layers().PanelSurface.Bits());
    }
}

void ComposeOnly(benchmark::State& state) {
    EditorCore& main = Engine();
    main.SelectRow(16);
    main.SetLowRes(false);
    main.SetClassic(false);
    main.DrawPreview();
    for (auto _ : state) {
        main.Layers().Stale = {0, 0, ScreenWidth, ScreenHeight};
        benchmark::DoNotOptimize(main.ComposePreview().Bits());
    }
}

void PagesAndModes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"row", "mode"});
    for (int row : {16, 21, 22, 24, 25, 26, 27, 29})
        for (int mode = 0; mode < 4; ++mode)
            bench->Args({row, mode});
}

// The floor: one copy of an 800x600 frame of 32-bit pixels.
void FrameMemcpyFloor(benchmark::State& state) {
    const Bitmap32 from(ScreenWidth, ScreenHeight, 0xFF102030u);
    Bitmap32 to(ScreenWidth, ScreenHeight);
    const std::size_t bytes = std::size_t(ScreenWidth) * ScreenHeight * sizeof(uint32_t);
    for (auto _ : state) {
        std::memcpy(to.Bits(), from.Bits(), bytes);
        benchmark::DoNotOptimize(to.Bits());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(FrameMemcpyFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRedraw)->Apply(PagesAndModes)->Unit(benchmark::kMicrosecond);

} // namespace
