#pragma once

#include "app/document_view.h"
#include "app/menu_actions.h"
#include "app/option_lists.h"
#include "app/session_values.h"
#include "app/tool_windows.h"
#include "app/toolbox_id.h"
#include "engine/core/editor_core.h"
#include "qtglue/qt_text_hook.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPoint>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AboutWindow;
class BorderEditor;
class CheckList;
class CopyInventoriesDialog;
class DiskChangeBar;
class DialogService;
class DocumentController;
class EditingPanel;
class FixGridDialog;
class LicenceWindow;
class PanelArtEditor;
class PreviewArea;
class PreviewWidget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QTabWidget;
class TableGridView;
class ToolColumn;
class Toolbox;
class WarningList;
class ZoomBox;
struct IniAssignment;
struct StartupKey;

// MainWindow: the editor's window, with its menus, the preview and table pages, the tool
// column and the status bar. The document's commands go to its DocumentController, the
// fields of the selected part to its EditingPanel, the warnings to its WarningList. Its own
// parts live in several files by area: the frame here, the menus, the toolboxes, start-up,
// the choosers, the preview, the warnings and history, the tools.
class MainWindow : public QMainWindow, private DocumentView {
    Q_OBJECT
public:
    MainWindow(DialogService& dialogs, const QString& programDir, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; false means the program ends at once, before it is shown.
    // A table named on the command line is opened last, as Open opens it.
    bool Startup(const QString& table = QString());

    // The parts the window is made of.
    EditorCore& Engine() { return *engine_; }
    DocumentController& Document() { return *document_; }
    EditingPanel& Editing() { return *editing_; }
    WarningList& Warnings() { return *warnings_; }
    ToolColumn* Column() const { return column_; }

    // Widgets the tests drive.
    const MenuActions& Actions() const { return actions_; }
    QAction* ViewAction(ToolboxId id) const { return viewActions_[SlotOf(id)]; }
    QMenu* FileMenu() const { return fileMenu_; }
    QTabWidget* Pages() const { return pages_; }
    // The table's grid, made when its page is first shown.
    TableGridView* GridView();
    PreviewWidget* Preview() const { return preview_; }
    PreviewArea* PreviewPage() const { return previewArea_; }
    QComboBox* PanelChooser() const { return panels_; }
    QButtonGroup* GameChooser() const { return game_; }
    QButtonGroup* ResolutionChooser() const { return resolution_; }
    QString DocumentHintText() const { return documentHint_; }
    QLabel* GraphicsOriginsLabel() const { return graphicsOrigins_; }
    // "Classic table", "Expansion table" or "Resurrected table".
    QLabel* TableKindLabel() const { return tableKind_; }
    QLabel* PaletteNote() const { return paletteNote_; }
    // What happened to the document's file on disk; hidden while nothing did.
    DiskChangeBar* DiskBar() const { return diskBar_; }
    QTimer& WarningsTimer() { return warningsTimer_; }
    bool LayerOn(Layer layer) const;
    bool OptionOn(OptionItem item) const;
    // The border editor, made at its first use with the zoom level chosen then.
    BorderEditor* BorderEditorWindow();
    // The panel art editor, made at its first use.
    PanelArtEditor* PanelArtWindow();
    // A tool window shown, without waiting for it to close, for a picture of it; nothing
    // when it cannot open (the shown panel has no art to show).
    QWidget* ShowToolWindow(ToolWindow tool);
    // The tool dialogs, each made when first needed.
    CopyInventoriesDialog* CopyInventoriesTool();
    FixGridDialog* FixGridTool();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame, the menus and the toolboxes.
    void SetUpEngine();
    // The title names the document and marks unsaved changes; Undo and Redo name their step.
    void ShowDocumentState();
    // The document's file as other programs change it (main_window_live_file.cpp).
    void BuildDiskChangeBar();
    void FollowDocumentFile();
    void OnTableChangedOnDisk(const QByteArray& theirs);
    void LoadTableFromDisk(const QByteArray& theirs);
    void OnTableRemoved();
    // The choosers, the preview and the hint after the table's rows changed as a whole.
    void ShowTableRows();
    QString DocumentFileName() const;
    void BuildStatusBar();
    void BuildMenus();
    void ConnectMenus();
    void BuildPages();
    void BuildToolColumn();
    void BuildMainControls(Toolbox* box);
    void BuildZoom(Toolbox* box);
    void BuildOptions(Toolbox* box);
    void ConnectControls();
    void OnViewItemTriggered(ToolboxId id);
    void AfterRefold();
    void SetDocumentHint(const QString& hint);

    // The room the window gives: its size, the column's width, the preview's scale and the
    // status bar's text.
    void LayOutRoom();
    void BuildZoomItems(QMenu* view);
    void ShowStatusText(const QString& text);
    bool IsHistoryShortcut(QObject* watched, QEvent* event) const;

    // Start-up.
    void ShowSplash();
    void ApplyStartupChoices();
    void ApplyStartupSettings();
    void ApplyStartupToolboxes();
    void ApplyStartupOptions();
    void SetChoice(QButtonGroup* group, int index);
    void EnableExpansionChoices(bool enabled);
    void SetOrbRange();

    // The session: [Session] wins over [Startup] while the program starts.
    std::optional<std::string> SessionValue(const char* key) const;
    bool StartChoice(const char* key, bool fallback) const;
    bool StartOption(const StartupKey& option) const;
    void RestoreSessionPanel();
    void RestoreSessionView();
    void PlaceWindow(const std::optional<WindowPlace>& place);
    std::vector<IniAssignment> SessionAssignments() const;

    // What the document commands ask of the window.
    void ShowDocumentHint() override;
    void ShowGraphicsOrigins() override;
    void ShowPaletteNote() override;
    BorderChoice BorderOption() const override;
    void ShowNewDocument() override;
    void RefreshWarnings() override;
    void ShowPreviewPage() override;
    void FitChoicesToTable() override;
    void RedrawConfiguration() override;

    // The choosers, layers and options.
    ChooserState State() const;
    void RefillPanelChooser(bool gameChanged);
    void KeepPanel(int row);
    void ApplyPreviewGeometry();
    void OnPanelOrPartChosen();
    void OnGameOrResolutionChosen(bool gameChanged);
    void BringPagesToChoosers();
    void OnLayersChanged();
    void OnOptionChanged(OptionItem item);
    void OnOrbChanged();
    void ApplyLayers();
    void RedrawChosenPart();
    void ShowPreviewImage();
    bool TablePageActive() const;

    // The preview: pointer, keys, zoom box, delayed warnings.
    PointerOptions CurrentPointerOptions() const;
    void KeepDragInside(int& x, int& y) const;
    void OnPreviewPressed(int x, int y);
    void OnPreviewPointerMoved(int x, int y);
    void OnPreviewReleased(int x, int y);
    void OnPreviewKey(int key, Qt::KeyboardModifiers modifiers);
    void OnWarningsDelayOver();
    void Zoom(int x, int y);

    // Warnings, history and the table page.
    void ShowLastWarnings();
    // Shows the warnings, and while a comparison is open the differences after them.
    void ShowWarnings(WarningTree tree);
    void OnWarningChosen(int rowByte, int partByte);
    void AfterFieldCommitted();
    void Undo();
    void Redo();
    void StepHistory(bool (EditorCore::*step)());
    void DrawGrid();
    void OnPageChanged(int index);

    // The comparison with another table (main_window_comparison.cpp).
    void CompareWith();
    void EndComparison();
    void OnComparedOverlayToggled(bool on);
    // The End comparison and overlay items follow whether a comparison is open.
    void ShowComparisonItems();
    void ShowComparison();

    // Tools and help.
    void OpenCopyInventories();
    void OpenFixGrid();
    void AfterTool();
    // The border editor, modal; the main window hides while it shows.
    void OpenBorderEditor();
    // The panel art editor, modal, on the panel the preview shows; after a save the preview
    // reads the graphics again.
    void OpenPanelArt();
    void AfterPanelArtSaved();
    void OpenManual();
    AboutWindow& AboutBox();
    void ShowAbout();
    void ShowLicence();

    DialogService& dialogs_;
    QString programDir_;
    QtTextHook textHook_;
    // Made before the parts below and gone after them: they work on it to the end.
    std::unique_ptr<EditorCore> engine_;
    std::unique_ptr<DocumentController> document_;
    std::unique_ptr<EditingPanel> editing_;
    std::unique_ptr<WarningList> warnings_;
    QString documentHint_;
    // The status bar's whole text, shown shortened to its room.
    QString statusText_;
    // While the program starts, the last session's choices win over [Startup].
    bool restoringSession_ = false;
    // While start-up restores the choices, the chosen part is drawn only after the last one.
    bool drawingHeld_ = false;
    // An Escape release closes the window only after an Escape press the window got itself.
    bool escapePressed_ = false;

    MenuActions actions_;
    std::array<QAction*, ToolboxIds.size()> viewActions_ = {};
    QMenu* fileMenu_ = nullptr;
    QLabel* tableKind_ = nullptr;
    QLabel* graphicsOrigins_ = nullptr;
    QLabel* paletteNote_ = nullptr;
    QTabWidget* pages_ = nullptr;
    PreviewWidget* preview_ = nullptr;
    PreviewArea* previewArea_ = nullptr;
    DiskChangeBar* diskBar_ = nullptr;
    // The outside version the bar offers.
    QByteArray theirs_;
    QWidget* gridPage_ = nullptr;
    TableGridView* grid_ = nullptr;
    ToolColumn* column_ = nullptr;

    // Main controls.
    QButtonGroup* game_ = nullptr;
    QButtonGroup* resolution_ = nullptr;
    QComboBox* panels_ = nullptr;
    CheckList* layers_ = nullptr;
    // Zoom.
    QLabel* zoomX_ = nullptr;
    QLabel* zoomY_ = nullptr;
    ZoomBox* zoomBox_ = nullptr;
    QButtonGroup* zoomLevel_ = nullptr;
    // Options.
    CheckList* options_ = nullptr;
    QSlider* orbLevel_ = nullptr;
    QCheckBox* poisoned_ = nullptr;
    QCheckBox* unused_ = nullptr;

    AboutWindow* about_ = nullptr;
    LicenceWindow* license_ = nullptr;
    BorderEditor* borderEditor_ = nullptr;
    PanelArtEditor* panelArt_ = nullptr;
    CopyInventoriesDialog* copyInventories_ = nullptr;
    FixGridDialog* fixGrid_ = nullptr;
    // Delays the warnings after a run of arrow keys.
    QTimer warningsTimer_;
    // Where the pointer last was over the preview: the zoom box's centre.
    QPoint lastPointer_;
};
