#pragma once

// EditorCore: the one engine object that owns the document, the settings, the palette,
// the preview pages, the history and the selection. Its operations are implemented in
// several files, one per area (editor_core_<area>.cpp); keep each area's members together
// under its heading below. Its state is private: the programs change it only through
// these operations.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/document/inventory_table.h"
#include "engine/document/table_diff.h"
#include "engine/editing/drag.h"
#include "engine/editing/edit_fields.h"
#include "engine/editing/history.h"
#include "engine/editing/warning_tree.h"
#include "engine/preview/overlay_draw.h"
#include "engine/preview/page_host.h"
#include "engine/preview/preview_state.h"
#include "engine/preview/text_hook.h"
#include "engine/settings/ini_disk_file.h"
#include "engine/settings/ini_file.h"
#include "engine/settings/paths.h"
#include "engine/settings/prompt.h"
#include "engine/settings/recent_files.h"
#include "engine/settings/settings.h"
#include "engine/tools/tools_copy.h"
#include "graphics/point.h"

// When a table is read: Cancel on an unreadable file then means different things.
enum class TableLoad { AtStartup, MidSession, ToCompare };

class EditorCore final : public PageHost {
public:
    explicit EditorCore(IPrompt& prompt);
    ~EditorCore();
    EditorCore(const EditorCore&) = delete;
    EditorCore& operator=(const EditorCore&) = delete;

    IPrompt& Prompt() { return prompt_; }

    // --- Settings and resources -------------------------------------------------------
    // Implemented in editor_core_settings.cpp. Paths in the settings are absolute: relative
    // settings paths are resolved against ProgramDir, never the current directory.

    const Settings& CurrentSettings() const { return settings_; }
    // Takes the working directory, table and palette of another configuration.
    void UsePaths(const Settings& paths);
    // The [Settings] Background picture when it names an existing file, else empty.
    const std::string& BackgroundFile() const { return backgroundFile_; }
    // Names the background picture (empty for the compiled-in one); LoadBackground reads it.
    void SetBackgroundFile(std::string path) { backgroundFile_ = std::move(path); }

    // Makes a fresh record for the program directory (ProgramDir with a trailing "/",
    // IniExists) and puts it in the settings. The app passes --home, ORNIVALE_HOME or the
    // executable's directory.
    void SetProgramDir(const std::string& dir);
    // Opens both stores; with readPaths the working directory and the table come from
    // Working_DIR and Working_TXT, otherwise those already in the settings are resolved.
    void OpenSettings(bool readPaths);
    void CloseSettings();
    std::string ReadSettingString(std::string_view section, std::string_view key,
                                  std::string_view fallback) const override;
    int32_t ReadSettingInt(std::string_view section, std::string_view key,
                           int32_t fallback) const override;
    bool ReadSettingBool(std::string_view section, std::string_view key,
                         bool fallback) const override;
    bool HasNoExternalFile() const { return !externalStore_; }
    // Why Options.ini beside the program could not be read when the stores were opened (its
    // keys then come from the compiled-in copy), naming it; empty when all was well.
    const std::string& SettingsProblem() const { return settingsProblem_; }
    // Options.ini beside the program (its letter case as found), written or not.
    std::string OptionsFile() const;
    // Writes keys to OptionsFile() in order through a fresh handle, creating the file and
    // leaving every other line as it was. Says why when the file could not be written.
    WriteOutcome WriteExternalSettings(const std::vector<IniAssignment>& assignments) const;
    // [Settings] Working_PLT, Working_TXT, Working_DIR in this order; paths inside the
    // program directory are written relative to it, so a portable folder stays portable.
    WriteOutcome WritePathSettings(const std::string& paletteFile, const std::string& txtFile,
                                   const std::string& workingDir) const;
    // What quitting keeps, in one write: the 40 [Recent] keys, the three paths of the
    // settings as WritePathSettings writes them with txtFile as the table, then more (the
    // window's session).
    WriteOutcome WriteQuitSettings(const std::string& txtFile,
                                   const std::vector<IniAssignment>& more = {}) const;
    // The recent list from the open stores ([Recent] of Options.ini).
    void LoadRecent();
    std::optional<std::string> FindProgramFile(std::string_view settingsText) const override;
    std::optional<std::string> FindFile(const std::string& path) const override;
    const std::string& WorkingDir() const override { return settings_.WorkingDir; }

    // --- Document ---------------------------------------------------------------------

    const InventoryTable& Table() const { return table_; }
    // Replaces the whole document, as a read of another table does: no undo step, and the
    // new table is the saved state.
    void ReplaceTable(InventoryTable table);
    // The document itself, for tests and benchmarks that build a scenario before editing;
    // the programs change it only through the operations here.
    InventoryTable& TableForSetup() { return table_; }
    // The table as it was read or replaced last, whatever was edited or saved since: what
    // the panel art on disk was drawn for.
    const InventoryTable& OpenedTable() const { return openedTable_; }

    // Composes the table and replaces path with it; false when the user gave up on a
    // failed write (Retry/Cancel).
    bool WriteTable(const std::string& path);
    // Writes the compiled-in classic or expansion table byte for byte to path, with the
    // same Retry/Cancel loop; the template of "New...".
    bool WriteTableTemplate(bool classic, const std::string& path);
    // Reads the document named by the settings' TxtFile (the compiled-in expansion table
    // when empty). An invalid file restores the table, names fallbackPath as the document
    // and returns false; so does Cancel on an unreadable file, leaving everything untouched.
    // moment tells the Retry/Cancel box what Cancel does.
    bool LoadTable(const std::string& fallbackPath, TableLoad moment = TableLoad::AtStartup);
    // Names the document as it is on disk: absolute, letter case as found.
    void SetDocumentFile(const std::string& path);
    std::string DocumentHint() const;
    // Sets one edge of a part and recomputes its Used flag; one undo step.
    void SetPartValue(int row, PartKind part, Edge edge, int32_t value);
    // Sets a slot's width or height; one undo step.
    void SetPartSize(int row, PartKind part, SizeAxis axis, uint8_t value);
    // The engine's error box: kind Error, title "Error".
    PromptButton ShowErrorBox(const std::string& text, PromptButtons buttons,
                              PromptButton defaultButton, const std::string& details = {});

    // --- Palette and preview ----------------------------------------------------------
    // Layers, view flags and pages of the preview: engine/preview/preview_state.h;
    // operations in editor_core_preview.cpp. Pages paint through the game palette onto the
    // panel surface.
    const Palette& GamePalette() const override { return palette_; }
    // What compiled-in sprites paint with: our art's colours matched into the game palette.
    const Palette& BuiltInColors() const override { return builtInColors_; }
    // How many panel graphics the last layout load took from files and from the
    // compiled-in copies, and the files (a palette among them) that could not be read.
    const GraphicsOrigins& Origins() const { return origins_; }
    GraphicsOrigins& LoadOrigins() override { return origins_; }
    // Refills the game palette from the settings' PaletteFile (with readPaths first from
    // [Settings] Working_PLT), else from the compiled-in palette (editor_core_palette.cpp).
    void LoadPalette(bool readPaths);
    // Paints with these colours until the next LoadPalette.
    void UsePalette(const Palette& colors);
    PreviewLayers& Layers() override { return preview_; }
    const PreviewLayers& Layers() const { return preview_; }
    const PreviewView& View() const override { return view_; }
    // How the background picture file is decoded (the engine has no decoder of its own).
    void SetPictureDecoder(PictureDecoder decoder) { preview_.DecodePicture = std::move(decoder); }
    // Which row's panel the preview draws (set by the selection).
    int SelectedRow() const { return selectedRow_; }

    void SetLowRes(bool value);
    void SetClassic(bool value);
    void SetBorderLayer(bool value) { view_.ShowBorder = value; }
    void SetPanelLayer(bool value) { view_.ShowPanel = value; }
    void SetBarLayer(bool value) { view_.ShowBar = value; }
    void SetGridLayer(bool value) { view_.ShowGrid = value; }
    void SetHideButtons(bool value);
    void SetHideItemBackgrounds(bool value);
    void SetHideTabs(bool value);
    // Both halves, or the half beside the selected row's panel; none at 640x480.
    void SetBorderMode(BorderChoice choice);
    void HoldPages(bool value);
    void PlaceInventorySlots();
    void PlaceHirelingSlots();
    // Redraws the panel surface from the pages.
    void DrawPreview();
    // A click in screen coordinates; returns the control bar's answer.
    bool ClickPreview(int x, int y);
    // LoadLayout of the ten pages in their order.
    void LoadLayouts();
    // True when panel art from files shows in the compiled-in palette's colours: mod art is
    // painted for the game's palette, so its colours are then not the game's.
    bool FileArtInBuiltInPalette() const {
        return !origins_.FromFiles.empty() && settings_.PaletteFile.empty();
    }
    // The background layer from [Settings] Background, else the compiled-in picture.
    void LoadBackground();
    // What a full reload does for the preview, after OpenSettings: the palette, the
    // layout and graphics of the ten pages, the background.
    void ReloadPreview(bool readPaths);
    // Composes the layers into the image the preview control shows (800x600 or 640x480).
    const Bitmap32& ComposePreview();
    PreviewPage* Page(PageId id) { return pages_.Items[static_cast<int>(id)].get(); }
    // The control bar and the border (editor_core_pages.cpp).
    void SetOrbState(bool poisoned, bool altMana, int32_t level);
    // The orbs paint at most level lines, counted from their bottom line.
    void SetOrbLevel(int32_t level);
    // The bar's OrbGap: after a load, the maximum of the orb level control.
    int32_t OrbGap();
    // Paints the ten border frames in their current mode, whatever is shown or held.
    void DrawBorderInto(Bitmap32& surface);

    // --- Selection and editing --------------------------------------------------------
    // Selection, fields, overlay, pointer and keys: editor_core_editing.cpp,
    // editor_core_pointer.cpp.
    PartKind SelectedPart() const { return selectedPart_; }
    bool IsCharacterPanel() const override { return isCharacterPanel_; }
    bool IsOtherPanel() const override { return isOtherPanel_; }
    // Receives the selected part's values, its row and its part; may be empty.
    using PartChangedHandler = std::function<void(const TablePart&, int row, PartKind part)>;
    void SetPartChangedHandler(PartChangedHandler handler) { onPartChanged_ = std::move(handler); }
    // Draws the info box's text; may be null (the box stays blank).
    void SetTextHook(ITextHook* hook) { textHook_ = hook; }
    bool Dragging() const { return dragging_; }
    DragMode CurrentDragMode() const { return dragMode_; }
    const Bitmap32& ZoomImage() const { return zoomBox_; }

    void SelectRow(int row);
    // Picks the part the fields, overlay and keys work on, without redrawing.
    void SelectPart(PartKind part);
    // Applies the choosers: row, part, border mode; redraws; returns the size fields' state.
    SizeFields ApplySelection(const ChooserState& choosers, bool bothBorderAlways);
    void NotifyPartChanged();
    void DrawOverlay(PartKind part);
    void RefreshPreview();
    // The six field texts for the selected part.
    EditFields PartFields() const;
    // Commits the typed text of one field (Left .. Height) and returns what all six show.
    EditFields CommitField(EditField field, std::string_view text);
    // CheckLayout, then the tree the warnings toolbox shows.
    WarningTree RefreshWarnings();

    CursorKind HitTest(int x, int y, bool queryOnly, bool preventMoving, bool preventResizing);
    void SelectPartAt(int x, int y);
    void SetDragging(bool on);
    void DragTo(int x, int y);
    void DrawInfoBox(int x, int y);
    // The preview's mouse handlers as the window forwards them.
    CursorKind MouseDown(int x, int y, const PointerOptions& options);
    CursorKind MouseMove(int x, int y, const PointerOptions& options);
    void MouseUp(int x, int y);
    // After the layer switches change: a press then keeps the selection while
    // "Prevent Resizing" is checked.
    void LayerSwitchesChanged(bool preventResizing);
    // A key on the preview; true for an arrow key that changed the part. shown are the
    // fields' texts, the result what they show afterwards.
    bool KeyDown(PreviewKey key, bool ctrl, EditFields& shown);
    // Redraws the zoom box around (x, y) of the composed image; level 0..2 for 2x..8x.
    void Zoom(int x, int y, int level, bool frame);

    // The tools, each one undo step.
    void ApplyCopyInventories(int source, CopyTarget target, int x, int y);
    // Returns a note for each row a cover would not fit (CoverRefusalNote), left as it is.
    std::vector<std::string> ApplyCoverGrid(const std::vector<int>& rows);
    // classes: class indexes 0..6, or -1 for every class.
    void ApplyGridSize(const std::vector<int>& classes, int columns, int rows);

    // --- Comparison with another table (editor_core_comparison.cpp) ------------------
    // Reads the table in path as Open reads it, its errors shown as Open shows them (the
    // file named in the details); nothing when it cannot be read.
    std::optional<InventoryTable> ReadOtherTable(const std::string& path);
    // Compares the document with other, read from file, until EndComparison; the overlay
    // frames other's rectangles of the shown row, in their own colour, until switched off.
    // Only the document is split again for each comparison, never other's file.
    void CompareWith(InventoryTable other, std::string file);
    void EndComparison();
    bool Comparing() const { return comparison_.has_value(); }
    // The compared table's file; empty while nothing is compared.
    std::string ComparedFile() const;
    // What differs between the document as it is now and the compared table; nothing while
    // nothing is compared.
    TableDifferences Differences() const;
    void ShowComparedOverlay(bool on);
    bool ComparedOverlayShown() const { return comparison_ && comparison_->Overlay; }

    // --- Recent configurations ----------------------------------------------------------
    RecentFiles& Recent() { return recent_; }
    const RecentFiles& Recent() const { return recent_; }

    // --- History and the saved state (editor_core_history.cpp) -------------------------
    const History& UndoHistory() const { return history_; }
    void ClearHistory();
    // One user action (a key press, a drag, a field entry, a tool's run) is one undo step:
    // BeginAction keeps the table as it is, EndAction records it under name when the
    // action changed a value, and nothing otherwise (the redo chain then stays). Actions
    // nest: only the outermost records, under its own name.
    void BeginAction();
    void EndAction(std::string name);
    // Whether the document differs from what was last read or saved; undoing back to that
    // state clears it.
    bool IsModified() const;
    // The document as it is now is what its file holds.
    void MarkSaved();
    // Called whenever the document's name, its modified state or its undo steps may have
    // changed; may be empty.
    void SetDocumentStateHandler(std::function<void()> handler) {
        onDocumentState_ = std::move(handler);
    }
    // Both false when there was nothing to take back or forward: the window beeps. The
    // fields, overlay, preview and warning results are refreshed either way.
    bool Undo();
    bool Redo();

private:
    IPrompt& prompt_;
    Settings settings_;
    std::string backgroundFile_;
    // Settings stores: the compiled-in copy and, while open, Options.ini beside the program.
    std::optional<IniFile> internalStore_;
    std::optional<IniDiskFile> externalStore_;
    // While the layouts load: the files they looked up.
    mutable std::optional<FileLookups> layoutFiles_;
    std::string settingsProblem_;
    // The configured palette that could not be read, with the reason; kept for Origins.
    std::optional<std::pair<std::string, std::string>> unreadablePalette_;

    InventoryTable table_;
    InventoryTable openedTable_;
    // The bytes of a table file, asking Retry/Cancel while it cannot be read; nothing on
    // Cancel or when the file is refused, refusal then saying why.
    std::optional<std::vector<uint8_t>> ReadTableBytes(const std::string& path, TableLoad moment,
                                                       std::string& refusal);
    // The error box of a table file that is no table, naming the file and why.
    void RefuseTable(const std::string& path, const std::string& problem);
    // A read or a replacement of the whole table: it is both the opened and the saved state.
    void TableOpened();

    Palette palette_{};
    Palette builtInColors_{};
    GraphicsOrigins origins_;
    PreviewLayers preview_;
    PreviewView view_;
    int selectedRow_ = 0;
    PageSet pages_{*this};

    PartKind selectedPart_ = PartKind::grid;
    bool isCharacterPanel_ = true;
    bool isOtherPanel_ = false;
    PartChangedHandler onPartChanged_;
    ITextHook* textHook_ = nullptr;
    // The overlay pixels the last DrawOverlay touched, first the whole layer; the overlay
    // is clear outside them, so composing reads only these.
    PixelBounds overlayDrawn_{0, 0, ScreenWidth, ScreenHeight};
    // How the last DrawOverlay drew each part; none before the first.
    std::optional<RowOverlay> lastOverlay_;
    struct Comparison {
        InventoryTable Other;
        std::string File;
        DiffReady Ready;
        bool Overlay = true;
    };
    std::optional<Comparison> comparison_;
    // The compared table's row the overlay frames: none without a comparison shown or when
    // the compared table lacks the row.
    const TableRow* ComparedRow() const;

    // Dragging and keys.
    bool dragging_ = false;
    // A drag's action is open from the press to the end of the drag.
    bool dragAction_ = false;
    DragMode dragMode_ = DragMode::None;
    Point pressPoint_;
    PressEdges pressEdgesAtPress_;
    uint8_t hitTolerance_ = 4;
    Point lastPointer_;
    Bitmap32 zoomBox_{128, 128, 0xFF000000};

    RecentFiles recent_;
    History history_{table_};
    InventoryTable savedTable_;
    // The table before the outermost open action, and how deep actions are nested.
    std::optional<InventoryTable> actionStart_;
    int actionDepth_ = 0;
    std::function<void()> onDocumentState_;
    void NotifyDocumentState() const;

    // "Move Amazon grid": a step's name for the selected part.
    std::string PartActionName(std::string_view verb) const;
    // "Set Grid Width Amazon2": a step's name for a field of row's part.
    std::string FieldActionName(int row, PartKind part, EditField field) const;
    void NudgePart(bool horizontal, int step);
    void EndDragAction();
    void NudgeFarEdge(bool horizontal, int step);

    std::optional<std::string> SettingValue(std::string_view section, std::string_view key) const;
    void ResolveWorkingDir();
    void ResolveTxtFile();
    bool WriteTableBytesRetrying(const std::string& path, std::span<const uint8_t> bytes);
    std::vector<IniAssignment> PathAssignments(const std::string& paletteFile,
                                               const std::string& txtFile,
                                               const std::string& workingDir) const;
};
