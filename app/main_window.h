#pragma once

#include "engine/core/editor_core.h"
#include "qtglue/qt_text_hook.h"

#include <QMainWindow>
#include <QPoint>
#include <QTimer>
#include <array>
#include <memory>
#include <string>
#include <vector>

class CheckList;
class DialogService;
class PreviewWidget;
class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class QCheckBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TableGridView;
class AboutWindow;
class CopyInventoriesDialog;
class FixGridDialog;
class QuickConfigurationDialog;
class LicenceWindow;
class BorderEditor;
class Toolbox;
class ZoomBox;

// Indexes of the five toolboxes in column order, and the numbers FoldPanels takes.
enum ToolboxIndex { BoxMain, BoxEdits, BoxZoom, BoxOptions, BoxWarnings, BoxCount };
enum FoldWhich {
    FoldAll = 0,
    FoldMain = 1,
    FoldZoom = 2,
    FoldOptions = 3,
    FoldEdits = 4,
    FoldWarnings = 5
};

// Items of the option list, in its order.
enum class OptionItem {
    BothBorder,
    HideButtons,
    HideItems,
    HideTabs,
    DrawInfo,
    ZoomRect,
    PreventMoving,
    PreventResizing
};

// Items of the layer list, in its order.
enum class Layer { Border, Panel, Bar, Grid };

// The menu commands, so handlers and tests reach them whatever their captions say.
struct MenuActions {
    QAction* New = nullptr;
    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;
    QAction* Quit = nullptr;
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* Reload = nullptr;
    QAction* CopyInventories = nullptr;
    QAction* FixGrid = nullptr;
    QAction* Border = nullptr;
    QAction* Manual = nullptr;
    QAction* About = nullptr;
    QAction* License = nullptr;
    QAction* QuickConfiguration = nullptr;
};

// MainWindow: the main window. Its parts live in several files by area: the frame and the
// small windows here, start-up and quit, selection and fields, the preview, the document
// commands and the warnings.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(DialogService& dialogs, const QString& programDir, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; false means the program ends at once, before it is shown.
    bool Startup();

    // FoldPanels: toggles one toolbox (or all five for FoldAll) and restacks the column.
    void FoldPanels(int which);

    // Widgets the tests drive.
    Toolbox* Box(ToolboxIndex index) const { return boxes_[index]; }
    QAction* ViewAction(ToolboxIndex index) const { return viewActions_[index]; }
    QTabWidget* Pages() const { return pages_; }
    TableGridView* GridView();
    QScrollArea* ToolColumn() const { return toolColumn_; }
    QString DocumentHintText() const { return documentHint_; }
    EditorCore& Engine() { return *engine_; }
    PreviewWidget* Preview() const { return preview_; }
    QComboBox* PanelChooser() const { return panels_; }
    QComboBox* PartChooser() const { return parts_; }
    QButtonGroup* GameChooser() const { return game_; }
    QButtonGroup* ResolutionChooser() const { return resolution_; }
    QLineEdit* Edit(EditField field) const { return edits_[FieldIndex(field)]; }
    QLabel* EditLabel(EditField field) const { return editLabels_[FieldIndex(field)]; }
    QLabel* GraphicsOriginsLabel() const { return graphicsOrigins_; }
    // "Classic table", "Expansion table" or "Resurrected table".
    QLabel* TableKindLabel() const { return tableKind_; }
    CheckList* Layers() const { return layers_; }
    CheckList* Options() const { return options_; }
    // The warning list, made when its box is first opened.
    QTreeWidget* WarningsTree();
    ZoomBox* ZoomView() const { return zoomBox_; }
    QTimer& WarningsTimer() { return warningsTimer_; }
    const MenuActions& Actions() const { return actions_; }
    // The border editor, created at its first use with the zoom level chosen then.
    BorderEditor* BorderEditorWindow();
    bool LayerOn(Layer layer) const;
    bool OptionOn(OptionItem item) const;
    // The tool dialogs, each made when first needed.
    CopyInventoriesDialog* CopyInventoriesTool();
    FixGridDialog* FixGridTool();
    QMenu* FileMenu() const { return fileMenu_; }
    // The recent items of "File", most recent first.
    const std::vector<QAction*>& RecentActions() const { return recentActions_; }
    QuickConfigurationDialog* QuickConfiguration();
    QLabel* PaletteNote() const { return paletteNote_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsHistoryShortcut(QObject* watched, QEvent* event) const;

private:
    // Frame building.
    void CreateEngine();
    void ConnectHandlers();
    void BuildMenus();
    void BuildPages();
    void BuildToolColumn();
    void BuildMainControls(Toolbox* box);
    void BuildEdits(Toolbox* box);
    void BuildZoom(Toolbox* box);
    void BuildOptions(Toolbox* box);
    void BuildWarnings(Toolbox* box);
    void StackToolboxes();
    void ViewItemClick(ToolboxIndex index);
    void SetDocumentHint(const QString& hint);

    // Start-up and quit.
    void ReloadAll(bool readPaths);
    void ReportGraphicsOrigins();
    void ReportMissingWorkingDir();
    void ReportSettingsProblem();
    void Prepare();
    void ApplyStartupChoices();
    void SetChoice(QButtonGroup* group, int index);
    void EnableExpansionChoices(bool enabled);
    void SetOrbRange();
    bool ConfirmQuit();

    // Selection, choosers and fields.
    ChooserState State() const;
    void UpdateComboBoxValues(bool gameChanged);
    void ApplyPreviewGeometry();
    void ComboBox2Change();
    void EnableSizeFields(bool enabled);
    void EnableSizeFieldsFor(PartKind part);
    // The part the part chooser shows.
    PartKind ChosenPart() const;
    BorderChoice BorderOption() const;
    void ApplyLayers();
    void RadioGroup2Click(bool gameChanged);
    void BringPagesToChoosers();
    void GUI();
    void CheckListBox2ClickCheck(OptionItem item);
    void CheckBox1Click();
    void UpdateEdits(const TablePart& part);
    EditFields ShownFields() const;
    void ShowFields(const EditFields& shown);
    void EditEnter(EditField field);
    void ShowPreviewImage();
    bool TablePageActive() const;

    // The preview: pointer, keys, zoom box, delayed warnings.
    void Image321MouseDown(int x, int y);
    void Image321MouseMove(int x, int y);
    void Image321MouseUp(int x, int y);
    void Image321KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Zoom(int x, int y);
    PointerOptions CurrentPointerOptions() const;
    void KeepDragInside(int& x, int& y) const;
    void Timer1Timer();

    // Warnings, history and the table page.
    void RefreshWarnings();
    void FillWarningTree();
    void ShowWarningTree(WarningTree tree);
    void ListWarnings();
    void TreeView1DblClick();
    void Undo1Click();
    void Redo1Click();
    void DrawGrid();
    void PageChanged(int index);

    // Document commands.
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Reload1Click();
    void SwitchConfiguration(const Settings& settings, bool readPaths, bool reloadTable);
    void AfterDocumentChange();
    bool LoadOrKeep(const std::string& previous);
    QString StartFolder() const;
    void OpenDocumentFile(const QString& file);
    void OpenBuiltInTableInstead(const std::string& unreadable);

    // Tools.
    void CopyInventories1Click();
    void FixGrid1Click();
    void AfterTool();

    // Recent configurations and the quick configuration.
    struct Configuration {
        std::string Txt, Dir, Plt;
    };
    Configuration CurrentConfiguration() const;
    void RecordSwitch(const Configuration& previous);
    void BuildRecentMenu();
    void ClickMenuItem(int tag);
    void Quickconfiguration1Click();
    void ShowPaletteNote();

    // Help and about.
    void Manual1Click();
    AboutWindow& AboutBox();
    void About1Click();
    void License1Click();
    // The border editor, modal; the main window hides while it shows.
    void Border1Click();

    DialogService& dialogs_;
    QtTextHook textHook_;
    std::unique_ptr<EditorCore> engine_;
    QString programDir_;
    QString documentHint_;
    QLabel* graphicsOrigins_ = nullptr;
    QLabel* tableKind_ = nullptr;
    std::string reportedWorkingDir_;
    // An Escape release closes the window only after an Escape press the window got itself.
    bool escapePressed_ = false;
    // The table Options.ini names that could not be read at start-up. While the compiled-in
    // table stands in for it, quit writes this name back: the user keeps their setting.
    std::string unreadableStartupTable_;

    QTabWidget* pages_ = nullptr;
    QWidget* previewPage_ = nullptr;
    PreviewWidget* preview_ = nullptr;
    QWidget* gridPage_ = nullptr;
    TableGridView* grid_ = nullptr;
    QScrollArea* toolColumn_ = nullptr;
    std::array<Toolbox*, BoxCount> boxes_ = {};
    std::array<QAction*, BoxCount> viewActions_ = {};
    MenuActions actions_;

    // Main controls.
    QButtonGroup* game_ = nullptr;       // RadioGroup2
    QButtonGroup* resolution_ = nullptr; // RadioGroup1
    QComboBox* panels_ = nullptr;        // ComboBox3
    CheckList* layers_ = nullptr;        // CheckListBox1
    // Edits.
    std::array<QLineEdit*, 6> edits_ = {}; // Edit2 .. Edit7
    std::array<QLabel*, 6> editLabels_ = {};
    QComboBox* parts_ = nullptr; // ComboBox2
    // Zoom.
    QLabel* zoomX_ = nullptr; // sLabelFX7
    QLabel* zoomY_ = nullptr; // sLabelFX8
    ZoomBox* zoomBox_ = nullptr;
    QButtonGroup* zoomLevel_ = nullptr; // RadioGroup3
    // Options.
    CheckList* options_ = nullptr; // CheckListBox2
    QSlider* orbLevel_ = nullptr;  // TrackBar1
    QCheckBox* poisoned_ = nullptr;
    QCheckBox* unused_ = nullptr;
    // Warnings.
    QTreeWidget* warnings_ = nullptr;
    // What the list shows, kept while the list is not made yet.
    WarningTree shownWarnings_;

    QMenu* fileMenu_ = nullptr;
    std::vector<QAction*> recentActions_;
    QuickConfigurationDialog* quickConfiguration_ = nullptr;
    // Where the quick configuration's folder chooser starts: the working directory at start-up.
    QString folderChooserStart_;
    QLabel* paletteNote_ = nullptr;
    AboutWindow* about_ = nullptr;
    LicenceWindow* license_ = nullptr;
    BorderEditor* borderEditor_ = nullptr;
    CopyInventoriesDialog* copyInventories_ = nullptr;
    FixGridDialog* fixGrid_ = nullptr;
    QTimer warningsTimer_;
    QPoint lastPointer_;
};
