// One pointer move while dragging the grid's right edge over the character panel with the
// border and the bar shown (hit test, DragTo with its overlay redraw, and the composition
// of the shown image), and one layout check of the expansion table with and without
// building the warnings tree.
#include "engine/core/editor_core.h"
#include "engine/document/table_reader.h"
#include "engine/editing/layout_check.h"
#include "engine/editing/warning_tree.h"
#include "engine/settings/resources.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

class NoPrompt : public IPrompt {
public:
    PromptButton Show(const PromptRequest&) override { return PromptButton::Cancel; }
};

InventoryTable ExpansionTable() {
    std::vector<uint8_t> bytes;
    LoadTxtResource("INVENTORYE", bytes);
    InventoryTable table;
    ReadTable(table, bytes);
    return table;
}

// An engine dragging the right edge of Amazon2's grid, pressed at (X, Y).
struct DragSetup {
    NoPrompt Prompt;
    EditorCore Main{Prompt};
    PointerOptions Options;
    int X = 0, Y = 0;

    DragSetup() {
        // An empty home: every graphic is compiled in.
        std::string home = (std::filesystem::temp_directory_path() / "ornivale-XXXXXX").string();
        if (!::mkdtemp(home.data())) home = std::filesystem::temp_directory_path().string();
        Main.SetProgramDir(home);
        Main.OpenSettings(true);
        Main.ReloadPreview(true);
        std::filesystem::remove(home);
        Main.ReplaceTable(ExpansionTable());
        Main.SetBorderLayer(true);
        Main.SetPanelLayer(true);
        Main.SetBarLayer(true);
        Main.SetGridLayer(true);
        Main.SetLowRes(false);
        Main.SetClassic(false);
        Main.SelectRow(16);
        Main.SetBorderMode(BorderChoice::BesidePanel);
        Main.SelectPart(PartAt(static_cast<int>(PartKind::grid)));
        const TablePart& grid = Main.Table().Rows[16].Part(PartKind::grid);
        X = grid.Right;
        Y = (grid.Top + grid.Bottom) / 2;
        Main.MouseDown(X, Y, Options);
    }
};

// The whole move as the window runs it: the engine's part, then the composed image.
void BM_DragMove(benchmark::State& state) {
    DragSetup drag;
    int step = 0;
    for (auto _ : state) {
        drag.Main.MouseMove(drag.X + (step++ % 40) - 20, drag.Y, drag.Options);
        benchmark::DoNotOptimize(drag.Main.ComposePreview().Bits());
    }
}

// The engine's part alone: hit test, DragTo and the overlay redraw.
void BM_DragMoveWithoutCompose(benchmark::State& state) {
    DragSetup drag;
    int step = 0;
    for (auto _ : state) {
        drag.Main.MouseMove(drag.X + (step++ % 40) - 20, drag.Y, drag.Options);
        benchmark::DoNotOptimize(drag.Main.Layers().Overlay.Bits());
    }
}

void BM_CheckLayout(benchmark::State& state) {
    InventoryTable table = ExpansionTable();
    for (auto _ : state) {
        CheckLayout(table);
        benchmark::DoNotOptimize(table.RowWarned.data());
    }
}

void BM_CheckLayoutAndTree(benchmark::State& state) {
    InventoryTable table = ExpansionTable();
    for (auto _ : state) {
        CheckLayout(table);
        WarningTree tree = FillWarningTree(table);
        benchmark::DoNotOptimize(tree.Count);
    }
}

} // namespace

BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveWithoutCompose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckLayoutAndTree)->Unit(benchmark::kMicrosecond);
