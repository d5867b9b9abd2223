// The preview keeps what did not change between redraws: painted areas, decoded sprites and
// the composed image. After any sequence of edits it must show exactly what an engine
// drawing the same state from nothing shows.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/editor_core.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace {

// Sizes are compared first, then Width*Height pixels from Bits() as one unbroken run. The product
// is taken in std::size_t so the count is not an int product.
bool SamePixels(const Bitmap32& a, const Bitmap32& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Bits(), a.Bits() + std::size_t(a.Width()) * a.Height(), b.Bits());
}

// Home serves as each engine's program folder, Prompt is handed to every engine built here, and
// Pointer is the option set passed with mouse presses.
class PreviewCache : public ::testing::Test {
protected:
    TempFolder Home;
    ScriptedPrompt Prompt;
    PointerOptions Pointer;

    // An engine on the compiled-in art and table, every layer on.
    std::unique_ptr<EditorCore> Engine() {
        auto engine = std::make_unique<EditorCore>(Prompt);
        engine->SetProgramDir(Home.Path());
        engine->OpenSettings(true);
        engine->ReloadPreview(true);
        engine->LoadTable("");
        // Each layer setter is called through a member pointer so the four switches share one
        // loop.
        for (auto layer : {&EditorCore::SetBorderLayer, &EditorCore::SetPanelLayer,
                           &EditorCore::SetBarLayer, &EditorCore::SetGridLayer})
            (engine.get()->*layer)(true);
        return engine;
    }

    // A new engine brought to the state of shown and drawn once from nothing.
    std::unique_ptr<EditorCore> FreshCopy(const EditorCore& shown) {
        // Building from Engine() starts with every layer on. Table, selection, palette, view flags
        // and border choice are then copied from shown.
        auto fresh = Engine();
        fresh->ReplaceTable(shown.Table());
        fresh->SelectRow(shown.SelectedRow());
        fresh->SelectPart(shown.SelectedPart());
        fresh->UsePalette(shown.GamePalette());
        const PreviewView& v = shown.View();
        fresh->SetLowRes(v.ViewLowRes);
        fresh->SetClassic(v.ViewClassic);
        fresh->SetBorderLayer(v.ShowBorder);
        fresh->SetPanelLayer(v.ShowPanel);
        fresh->SetBarLayer(v.ShowBar);
        fresh->SetGridLayer(v.ShowGrid);
        fresh->SetHideButtons(v.HideButtons);
        fresh->SetHideItemBackgrounds(v.HideItemBackgrounds);
        fresh->SetHideTabs(v.HideTabs);
        // View().Border holds the derived mode, so it is mapped back to a choice: Both stays Both,
        // and any other mode, None in low resolution included, becomes BesidePanel. The fresh
        // engine then derives its own mode from the copied resolution and row.
        fresh->SetBorderMode(v.Border == BorderMode::Both ? BorderChoice::Both
                                                          : BorderChoice::BesidePanel);
        if (shown.Dragging()) {
            // A press on the selected part's right edge, as the shown engine's drag began.
            const TablePart& part =
                fresh->Table().Rows[fresh->SelectedRow()].Part(fresh->SelectedPart());
            // The press uses the fixture's Pointer, the same options the main test copies for its
            // drag steps.
            fresh->MouseDown(part.Right, (part.Top + part.Bottom) / 2, Pointer);
        }
        const PreviewLayers& p = shown.Layers();
        // The info box is copied field by field rather than drawn again.
        fresh->Layers().Info = p.Info;
        fresh->Layers().InfoLeft = p.InfoLeft;
        fresh->Layers().InfoTop = p.InfoTop;
        fresh->Layers().InfoVisible = p.InfoVisible;
        // Overlay, panel drawing and composition run in the same order as Redraw followed by
        // ComposePreview in the test loop, but with nothing cached.
        fresh->DrawOverlay(fresh->SelectedPart());
        fresh->DrawPreview();
        fresh->ComposePreview();
        return fresh;
    }

    // What the window does after a change of page, mode, layer or option.
    static void Redraw(EditorCore& main) {
        main.DrawOverlay(main.SelectedPart());
        main.DrawPreview();
    }
};

TEST_F(PreviewCache, EditsShowWhatAFreshDrawShows) {
    auto main = Engine();
    main->SelectRow(16);
    main->SetLowRes(false);
    main->SetClassic(false);
    main->SetBorderMode(BorderChoice::BesidePanel);
    main->SelectPart(PartKind::grid);
    Redraw(*main);
    const TablePart& grid = main->Table().Rows[16].Part(PartKind::grid);
    // x and y are copied out before any edit, so the drag steps stay relative to the grid's
    // starting right edge even after the drag changes the table.
    const int x = grid.Right, y = (grid.Top + grid.Bottom) / 2;

    struct Step {
        const char* Name;
        std::function<void(EditorCore&)> Apply;
    };
    // A local copy that the step lambdas capture by reference along with x and y.
    const PointerOptions pointer = Pointer;
    // Each row change is followed by setting the border choice again, since the derived mode
    // depends on the row.
    auto selectRow = [](int row) {
        return [row](EditorCore& m) {
            m.SelectRow(row);
            m.SetBorderMode(BorderChoice::BesidePanel);
            Redraw(m);
        };
    };
    // Resolution and style change between HoldPages(true) and HoldPages(false), and the redraw
    // comes only after the hold ends.
    auto mode = [](bool lowRes, bool classic) {
        return [lowRes, classic](EditorCore& m) {
            m.HoldPages(true);
            m.SetLowRes(lowRes);
            m.SetClassic(classic);
            m.SetBorderMode(BorderChoice::BesidePanel);
            m.HoldPages(false);
            Redraw(m);
        };
    };
    // Steps run in order on one engine, so each inherits whatever the earlier steps left cached.
    const Step steps[] = {
        {"first draw", [](EditorCore&) {}},
        {"press on the grid's edge", [&](EditorCore& m) { m.MouseDown(x, y, pointer); }},
        {"drag left", [&](EditorCore& m) { m.MouseMove(x - 30, y, pointer); }},
        {"drag right", [&](EditorCore& m) { m.MouseMove(x + 25, y + 3, pointer); }},
        {"drag back", [&](EditorCore& m) { m.MouseMove(x - 5, y, pointer); }},
        {"release", [&](EditorCore& m) { m.MouseUp(x - 5, y); }},
        {"border off",
         [](EditorCore& m) {
             m.SetBorderLayer(false);
             Redraw(m);
         }},
        {"grid off",
         [](EditorCore& m) {
             m.SetGridLayer(false);
             Redraw(m);
         }},
        {"border and grid on",
         [](EditorCore& m) {
             m.SetBorderLayer(true);
             m.SetGridLayer(true);
             Redraw(m);
         }},
        {"merchant page", selectRow(22)},
        {"monster page", selectRow(21)},
        {"640x480 classic", mode(true, true)},
        {"hireling page", selectRow(13)},
        {"bar off",
         [](EditorCore& m) {
             m.SetBarLayer(false);
             Redraw(m);
         }},
        {"800x600 expansion", mode(false, false)},
        {"character page", selectRow(16)},
        {"buttons and item backgrounds hidden",
         [](EditorCore& m) {
             m.SetHideButtons(true);
             m.SetHideItemBackgrounds(true);
             Redraw(m);
         }},
        {"palette changed",
         [](EditorCore& m) {
             // XOR with 0x00305070 alters the three low bytes of each entry and keeps the top
             // byte, so every palette colour differs from before.
             Palette changed = m.GamePalette();
             for (uint32_t& c : changed)
                 c ^= 0x00305070u;
             m.UsePalette(changed);
             Redraw(m);
         }},
        {"bar on", [](EditorCore& m) {
             m.SetBarLayer(true);
             Redraw(m);
         }}};
    // After each step the panel surface, overlay and composed image are each checked against an
    // engine drawn from nothing in the same state, so a stale cache fails at the step that left
    // it.
    for (const Step& step : steps) {
        step.Apply(*main);
        const Bitmap32& shown = main->ComposePreview();
        auto fresh = FreshCopy(*main);
        EXPECT_TRUE(SamePixels(main->Layers().PanelSurface, fresh->Layers().PanelSurface))
            << step.Name;
        EXPECT_TRUE(SamePixels(main->Layers().Overlay, fresh->Layers().Overlay)) << step.Name;
        EXPECT_TRUE(SamePixels(shown, fresh->Layers().Composed)) << step.Name;
    }
}

} // namespace
