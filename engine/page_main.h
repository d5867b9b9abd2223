#pragma once

// TPage_Main: the one engine object that owns the document, the settings, the palette,
// the preview pages, the history and the selection. Its operations are implemented in
// several files, one per area (page_main_<area>.cpp); keep each area's members together
// under its heading below.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/inventory_table.h"
#include "engine/preview_state.h"
#include "engine/prompt.h"

class TPage_Main {
public:
    explicit TPage_Main(IPrompt& prompt);
    ~TPage_Main();
    TPage_Main(const TPage_Main&) = delete;
    TPage_Main& operator=(const TPage_Main&) = delete;

    IPrompt& Prompt() { return prompt_; }

    // --- Settings and resources -------------------------------------------------------

    // --- Document ---------------------------------------------------------------------

    InventoryTable Table;
    // Called once before a setter changes a value, so the change can be taken back.
    std::function<void()> RecordUndoStep;

    // Composes the table and replaces path with it; false when the user gave up on a
    // failed write (Retry/Cancel).
    bool WriteTable(const std::string& path);
    // Reads the document named by Settings.TxtFile (the compiled-in expansion table when
    // empty). An invalid file restores the table, names fallbackPath as the document and
    // returns false; so does Cancel on an unreadable file, leaving everything untouched.
    bool LoadTable(const std::string& fallbackPath);
    void SetDocumentFile(const std::string& path);
    std::string DocumentHint() const;
    // which: 0..3 for Left, Right, Top, Bottom. Recomputes the part's Used flag.
    void SetPartValue(int row, int part, int which, int32_t value);
    // which: 0 for Width, 1 for Height.
    void SetPartSize(int row, int part, int which, uint8_t value);
    // The engine's error box: kind Error, title "Error".
    PromptButton ShowErrorBox(const std::string& text, PromptButtons buttons,
                              PromptButton defaultButton);

    // --- Palette and preview ----------------------------------------------------------
    // Layers, view flags and pages of the preview: engine/preview_state.h; operations in
    // page_main_preview.cpp. Pages paint through Palette onto Preview.PanelSurface.
    TPalette Palette{};
    PreviewLayers Preview;
    PreviewView View;
    // Which row's panel the preview draws (set by the selection).
    int SelectedRow = 0;
    PageSet Pages{*this};

    void SetLowRes(bool value);
    void SetClassic(bool value);
    void SetBorderLayer(bool value) { View.ShowBorder = value; }
    void SetPanelLayer(bool value) { View.ShowPanel = value; }
    void SetBarLayer(bool value) { View.ShowBar = value; }
    void SetGridLayer(bool value) { View.ShowGrid = value; }
    void SetHideButtons(bool value);
    void SetHideItemBackgrounds(bool value);
    void SetHideTabs(bool value);
    // kind 0: both halves; kind 2: the half beside the selected row's panel.
    void SetBorderMode(int kind);
    void HoldPages(bool value);
    void PlaceInventorySlots();
    void PlaceHirelingSlots();
    // Redraws the panel surface from the pages.
    void DrawPreview();
    // A click in screen coordinates; returns the control bar's answer.
    bool ClickPreview(int x, int y);
    // LoadLayout of the ten pages in their order.
    void LoadLayouts();
    // The background layer from [Settings] Background, else the compiled-in picture.
    void LoadBackground();
    // Composes the layers into the image the preview control shows (800x600 or 640x480).
    const Bitmap32& ComposePreview();
    TPage* Page(PageId id) { return Pages.Items[static_cast<int>(id)].get(); }

    // --- Selection and editing --------------------------------------------------------

    // --- History ----------------------------------------------------------------------

private:
    IPrompt& prompt_;
};
