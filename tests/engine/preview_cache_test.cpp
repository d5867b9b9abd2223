// The preview keeps what did not change between redraws: painted areas, decoded sprites and
// the composed image. After any sequence of edits it must show exactly what an engine
// drawing the same state from nothing shows.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/preview/page_main.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace {

bool SamePixels(const Bitmap32& a, const Bitmap32& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Bits(), a.Bits() + std::size_t(a.Width()) * a.Height(), b.Bits());
}

class PreviewCache : public ::testing::Test {
protected:
    TempFolder Home;
    ScriptedPrompt Prompt;
    PointerOptions Pointer;

    // An engine on the compiled-in art and table, every layer on.
    std::unique_ptr<TPage_Main> Engine() {
        auto engine = std::make_unique<TPage_Main>(Prompt);
        engine->SetProgramDir(Home.Path());
        engine->OpenSettings(true);
        engine->ReloadPreview(true);
        engine->LoadTable("");
        for (auto layer : {&TPage_Main::SetBorderLayer, &TPage_Main::SetPanelLayer,
                           &TPage_Main::SetBarLayer, &TPage_Main::SetGridLayer})
            (engine.get()->*layer)(true);
        return engine;
    }

    // A new engine brought to the state of shown and drawn once from nothing.
    std::unique_ptr<TPage_Main> FreshCopy(const TPage_Main& shown) {
        auto fresh = Engine();
        fresh->Table = shown.Table;
        fresh->SelectRow(shown.SelectedRow);
        fresh->SelectedPart = shown.SelectedPart;
        fresh->BuiltInColors = shown.BuiltInColors;
        const PreviewView& v = shown.View;
        fresh->SetLowRes(v.ViewLowRes);
        fresh->SetClassic(v.ViewClassic);
        fresh->SetBorderLayer(v.ShowBorder);
        fresh->SetPanelLayer(v.ShowPanel);
        fresh->SetBarLayer(v.ShowBar);
        fresh->SetGridLayer(v.ShowGrid);
        fresh->SetHideButtons(v.HideButtons);
        fresh->SetHideItemBackgrounds(v.HideItemBackgrounds);
        fresh->SetHideTabs(v.HideTabs);
        fresh->View.Border = v.Border;
        fresh->Dragging = shown.Dragging;
        fresh->DragMode = shown.DragMode;
        const PreviewLayers& p = shown.Preview;
        fresh->Preview.Info = p.Info;
        fresh->Preview.InfoLeft = p.InfoLeft;
        fresh->Preview.InfoTop = p.InfoTop;
        fresh->Preview.InfoVisible = p.InfoVisible;
        fresh->DrawOverlay(fresh->SelectedPart);
        fresh->DrawPreview();
        fresh->ComposePreview();
        return fresh;
    }

    // What the window does after a change of page, mode, layer or option.
    static void Redraw(TPage_Main& main) {
        main.DrawOverlay(main.SelectedPart);
        main.DrawPreview();
    }
};

TEST_F(PreviewCache, EditsShowWhatAFreshDrawShows) {
    auto main = Engine();
    main->SelectRow(16);
    main->SetLowRes(false);
    main->SetClassic(false);
    main->SetBorderMode(BorderChoice::BesidePanel);
    main->SelectedPart = static_cast<int>(PartKind::grid);
    Redraw(*main);
    const TablePart& grid = main->Table.Rows[16].Part(PartKind::grid);
    const int x = grid.Right, y = (grid.Top + grid.Bottom) / 2;

    struct Step {
        const char* Name;
        std::function<void(TPage_Main&)> Apply;
    };
    const PointerOptions pointer = Pointer;
    auto selectRow = [](int row) {
        return [row](TPage_Main& m) {
            m.SelectRow(row);
            m.SetBorderMode(BorderChoice::BesidePanel);
            Redraw(m);
        };
    };
    auto mode = [](bool lowRes, bool classic) {
        return [lowRes, classic](TPage_Main& m) {
            m.HoldPages(true);
            m.SetLowRes(lowRes);
            m.SetClassic(classic);
            m.SetBorderMode(BorderChoice::BesidePanel);
            m.HoldPages(false);
            Redraw(m);
        };
    };
    const Step steps[] = {
        {"first draw", [](TPage_Main&) {}},
        {"press on the grid's edge", [&](TPage_Main& m) { m.MouseDown(x, y, pointer); }},
        {"drag left", [&](TPage_Main& m) { m.MouseMove(x - 30, y, pointer); }},
        {"drag right", [&](TPage_Main& m) { m.MouseMove(x + 25, y + 3, pointer); }},
        {"drag back", [&](TPage_Main& m) { m.MouseMove(x - 5, y, pointer); }},
        {"release", [&](TPage_Main& m) { m.MouseUp(x - 5, y); }},
        {"border off",
         [](TPage_Main& m) {
             m.SetBorderLayer(false);
             Redraw(m);
         }},
        {"grid off",
         [](TPage_Main& m) {
             m.SetGridLayer(false);
             Redraw(m);
         }},
        {"border and grid on",
         [](TPage_Main& m) {
             m.SetBorderLayer(true);
             m.SetGridLayer(true);
             Redraw(m);
         }},
        {"merchant page", selectRow(22)},
        {"monster page", selectRow(21)},
        {"640x480 classic", mode(true, true)},
        {"hireling page", selectRow(13)},
        {"bar off",
         [](TPage_Main& m) {
             m.SetBarLayer(false);
             Redraw(m);
         }},
        {"800x600 expansion", mode(false, false)},
        {"character page", selectRow(16)},
        {"buttons and item backgrounds hidden",
         [](TPage_Main& m) {
             m.SetHideButtons(true);
             m.SetHideItemBackgrounds(true);
             Redraw(m);
         }},
        {"palette changed",
         [](TPage_Main& m) {
             for (uint32_t& c : m.BuiltInColors)
                 c ^= 0x00305070u;
             Redraw(m);
         }},
        {"bar on", [](TPage_Main& m) {
             m.SetBarLayer(true);
             Redraw(m);
         }}};
    for (const Step& step : steps) {
        step.Apply(*main);
        const Bitmap32& shown = main->ComposePreview();
        auto fresh = FreshCopy(*main);
        EXPECT_TRUE(SamePixels(main->Preview.PanelSurface, fresh->Preview.PanelSurface))
            << step.Name;
        EXPECT_TRUE(SamePixels(main->Preview.Overlay, fresh->Preview.Overlay)) << step.Name;
        EXPECT_TRUE(SamePixels(shown, fresh->Preview.Composed)) << step.Name;
    }
}

} // namespace
