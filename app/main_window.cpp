#include "app/main_window.h"

#include "app/about_window.h"
#include "app/border_editor.h"
#include "app/copy_inventories_dialog.h"
#include "app/dialog_service.h"
#include "app/fix_grid_dialog.h"
#include "app/license_window.h"
#include "app/long_hint.h"
#include "app/manual_file.h"
#include "app/preview_widget.h"
#include "app/quick_configuration.h"
#include "app/table_view.h"
#include "app/toolbox.h"

#include "engine/document/row_set.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

constexpr QSize ClientSize(992, 661);
constexpr int StatusHeight = 19;
constexpr int PagesWidth = 815;
constexpr int ColumnWidth = 177;

struct MenuItem {
    QAction** Action;
    const char* Text;
    QKeySequence Shortcut;
    const char* Hint;
};

} // namespace

MainWindow::MainWindow(DialogService& dialogs, const QString& programDir, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), programDir_(programDir) {
    dialogs_.SetParent(this);
    setWindowTitle(QStringLiteral("Ornivale"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* central = new QWidget(this);
    central->setFixedSize(ClientSize.width(), ClientSize.height() - StatusHeight);
    setCentralWidget(central);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(StatusHeight);
    // The last count keeps clear of the window's right edge.
    statusBar()->setContentsMargins(0, 0, 4, 0);
    tableKind_ = new QLabel(this);
    statusBar()->addPermanentWidget(tableKind_);
    graphicsOrigins_ = new QLabel(this);
    statusBar()->addPermanentWidget(graphicsOrigins_);
    // Its text is set when first shown: laying out a line that long, hidden, slowed every start.
    paletteNote_ = new QLabel;
    paletteNote_->setVisible(false);
    statusBar()->addPermanentWidget(paletteNote_);
    BuildMenus();
    BuildPages();
    BuildToolColumn();
    CreateEngine();
    ConnectHandlers();
    setFixedSize(sizeHint());
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    // Focus changes while the children go must not reach a window that is gone.
    for (QLineEdit* edit : edits_)
        edit->removeEventFilter(this);
}

BorderEditor* MainWindow::BorderEditorWindow() {
    if (!borderEditor_)
        borderEditor_ =
            new BorderEditor(*engine_, dialogs_, this, std::max(zoomLevel_->checkedId(), 0),
                             [this] { return OptionOn(OptionItem::ZoomRect); });
    return borderEditor_;
}

CopyInventoriesDialog* MainWindow::CopyInventoriesTool() {
    if (!copyInventories_) copyInventories_ = new CopyInventoriesDialog(*engine_, dialogs_, this);
    return copyInventories_;
}

FixGridDialog* MainWindow::FixGridTool() {
    if (!fixGrid_) fixGrid_ = new FixGridDialog(*engine_, dialogs_, this);
    return fixGrid_;
}

QuickConfigurationDialog* MainWindow::QuickConfiguration() {
    if (!quickConfiguration_) {
        quickConfiguration_ = new QuickConfigurationDialog(dialogs_, programDir_, this);
        quickConfiguration_->SetFolderChooserStart(folderChooserStart_);
    }
    return quickConfiguration_;
}

void MainWindow::Border1Click() {
    BorderEditorWindow()->exec();
}

void MainWindow::BuildMenus() {
    auto addItems = [this](QMenu* menu, std::initializer_list<MenuItem> items) {
        for (const MenuItem& item : items) {
            QAction* action = menu->addAction(QString::fromLatin1(item.Text));
            action->setShortcut(item.Shortcut);
            action->setStatusTip(LongHint(QString::fromLatin1(item.Hint)));
            *item.Action = action;
        }
    };
    fileMenu_ = menuBar()->addMenu(QStringLiteral("File"));
    addItems(fileMenu_,
             {{&actions_.New, "New...", QKeySequence(Qt::CTRL | Qt::Key_N), ""},
              {&actions_.Open, "Open...", QKeySequence(Qt::CTRL | Qt::Key_O),
               "|Open Inventory.txt from target destination and reload graphic elements."},
              {&actions_.Save, "Save...", QKeySequence(Qt::CTRL | Qt::Key_S),
               "|Overwrite curent selected Inventory.txt file. Or create one in working "
               "directory if used internal file."},
              {&actions_.SaveAs, "Save As...", QKeySequence(Qt::CTRL | Qt::Key_A),
               "|Save Inventory.txt as another file."},
              {&actions_.Quit, "Quit", QKeySequence(Qt::ALT | Qt::Key_F4), ""}});
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    addItems(edit, {{&actions_.Undo, "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), ""},
                    {&actions_.Redo, "Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), ""},
                    {&actions_.Reload, "Reload...", QKeySequence(Qt::CTRL | Qt::Key_R),
                     "|Reload all graphic elements and Inventory.txt from Options.ini if "
                     "necessary."}});
    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    addItems(
        view,
        {{&viewActions_[BoxMain], "Main control", QKeySequence(Qt::Key_F5),
          "|Main controls toolbox."},
         {&viewActions_[BoxEdits], "Edits", QKeySequence(Qt::Key_F6), "|Edits toolbox."},
         {&viewActions_[BoxZoom], "Zoom", QKeySequence(Qt::Key_F7), "|Zoom toolbox."},
         {&viewActions_[BoxOptions], "Options", QKeySequence(Qt::Key_F8), "||Options toolbox."},
         {&viewActions_[BoxWarnings], "Warnings", QKeySequence(Qt::Key_F9), "|Warnings toolbox."}});
    for (int i = 0; i < BoxCount; ++i) {
        viewActions_[i]->setCheckable(true);
        connect(viewActions_[i], &QAction::triggered, this,
                [this, i] { ViewItemClick(ToolboxIndex(i)); });
    }
    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
    addItems(
        tools,
        {{&actions_.CopyInventories, "Copy inventories...", QKeySequence(Qt::Key_F2),
          "|Inventories manipulation tool."},
         {&actions_.FixGrid, "Fix grid...", QKeySequence(Qt::Key_F3), "|Fix common grid errors."},
         {&actions_.QuickConfiguration, "Quick configuration...", QKeySequence(Qt::Key_F4), ""},
         {&actions_.Border, "Border", QKeySequence(Qt::CTRL | Qt::Key_T), ""}});
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    addItems(help, {{&actions_.Manual, "Manual", QKeySequence(Qt::Key_F1), ""}});
    // The last menu sits at the right end of the bar.
    auto* corner = new QMenuBar(menuBar());
    QMenu* about = corner->addMenu(QStringLiteral("   ?  "));
    addItems(about,
             {{&actions_.About, "About...", {}, ""}, {&actions_.License, "License...", {}, ""}});
    menuBar()->setCornerWidget(corner, Qt::TopRightCorner);
}

void MainWindow::BuildPages() {
    pages_ = new QTabWidget(centralWidget());
    pages_->setGeometry(0, 0, PagesWidth, centralWidget()->height());
    previewPage_ = new QWidget;
    preview_ = new PreviewWidget(previewPage_);
    preview_->setGeometry(5, 10, 800, 600);
    pages_->addTab(previewPage_, QStringLiteral("Ingame preview"));
    gridPage_ = new QWidget;
    gridPage_->setStatusTip(
        LongHint(QStringLiteral("|Inventory.txt. Empty spaces will be filed by default values.")));
    pages_->addTab(gridPage_, QStringLiteral("Grid"));
}

// The table's grid is made when its page is first shown.
TableGridView* MainWindow::GridView() {
    if (!grid_) {
        grid_ = new TableGridView(gridPage_);
        grid_->setGeometry(0, 3, 805, 611);
        grid_->show();
    }
    return grid_;
}

void MainWindow::BuildToolColumn() {
    toolColumn_ = new QScrollArea(centralWidget());
    toolColumn_->setGeometry(PagesWidth, 0, ColumnWidth, centralWidget()->height());
    toolColumn_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolColumn_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    toolColumn_->verticalScrollBar()->setSingleStep(57);
    toolColumn_->setWidgetResizable(false);
    auto* column = new QWidget;
    // The theme gives the narrow column its small face: one sheet for the whole program
    // styles faster than a sheet of the column's own.
    column->setObjectName(QStringLiteral("ToolColumn"));
    // In its place before the boxes are made: moving a built column restyles every widget in it.
    toolColumn_->setWidget(column);
    struct BoxSpec {
        const char* Caption;
        int OpenHeight;
        const char* Hint;
    };
    constexpr BoxSpec Specs[BoxCount] = {{"Main controls:", 207, "|Main controls toolbox."},
                                         {"Edits:", 141, "|Edits toolbox."},
                                         {"Zoom:", 209, "|Zoom toolbox."},
                                         {"Options:", 181, "|Options toolbox."},
                                         {"Warnings:", 215, "|Warnings toolbox."}};
    for (int i = 0; i < BoxCount; ++i) {
        boxes_[i] = new Toolbox(QString::fromLatin1(Specs[i].Caption), Specs[i].OpenHeight, column);
        boxes_[i]->setStatusTip(LongHint(QString::fromLatin1(Specs[i].Hint)));
        connect(boxes_[i], &Toolbox::CaptionReleased, this,
                [this, i] { viewActions_[i]->trigger(); });
    }
    BuildMainControls(boxes_[BoxMain]);
    BuildEdits(boxes_[BoxEdits]);
    BuildZoom(boxes_[BoxZoom]);
    BuildOptions(boxes_[BoxOptions]);
    StackToolboxes();
}

void MainWindow::StackToolboxes() {
    // Boxes sit 1 pixel below an open box and 2 below a folded one.
    int top = 2;
    for (Toolbox* box : boxes_) {
        box->move(4, top);
        top += box->CurrentHeight() + (box->Folded() ? 2 : 1);
    }
    toolColumn_->widget()->resize(
        ColumnWidth - toolColumn_->verticalScrollBar()->sizeHint().width(), top);
}

void MainWindow::FoldPanels(int which) {
    constexpr int Numbers[BoxCount] = {FoldMain, FoldEdits, FoldZoom, FoldOptions, FoldWarnings};
    for (int i = 0; i < BoxCount; ++i)
        if (which == FoldAll || which == Numbers[i]) boxes_[i]->Toggle();
    StackToolboxes();
    if (!boxes_[BoxWarnings]->Folded()) WarningsTree()->update();
}

void MainWindow::ViewItemClick(ToolboxIndex index) {
    constexpr int Numbers[BoxCount] = {FoldMain, FoldEdits, FoldZoom, FoldOptions, FoldWarnings};
    // The tick says whether the box is open; fold only when the box disagrees.
    if (boxes_[index]->Folded() == viewActions_[index]->isChecked()) FoldPanels(Numbers[index]);
}

// Every change of document comes here, so the kind of table shown follows it too.
void MainWindow::SetDocumentHint(const QString& hint) {
    documentHint_ = LongHint(hint);
    statusBar()->showMessage(documentHint_);
    const std::string_view kind = ProfileTitle(ProfileOf(engine_->Table()));
    tableKind_->setText(
        QStringLiteral("%1 table").arg(QLatin1String(kind.data(), qsizetype(kind.size()))));
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) escapePressed_ = false;
    // Where nothing under the pointer has a hint, the document's hint shows.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        statusBar()->showMessage(tip.isEmpty() ? documentHint_ : tip);
        return true;
    }
    return QMainWindow::event(event);
}

// Escape that closed a menu, a list or a box was pressed there: its release is not ours.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (!event->isAutoRepeat()) escapePressed_ = true;
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (!event->isAutoRepeat() && std::exchange(escapePressed_, false)) close();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

// Undo and Redo belong to the table from anywhere in the window: a focused text field must
// not keep their keys for its own text.
bool MainWindow::IsHistoryShortcut(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    return pressed == actions_.Undo->shortcut() || pressed == actions_.Redo->shortcut();
}

void MainWindow::Manual1Click() {
    const QString manual = FindManual(programDir_, QCoreApplication::applicationDirPath());
    if (!manual.isEmpty()) {
        dialogs_.OpenDocument(manual);
        return;
    }
    dialogs_.Show({PromptKind::Error, "File not found",
                   "File not found.\r\n\"User's Manual.pdf\" should be located in "
                   "Ornivale\r\nor inside Ornivale\\Tutorials  directory.",
                   PromptButtons::Ok, PromptButton::Ok});
}

// The small windows are made when first shown: building the licence text box alone
// loads the first font, which would slow every start-up.
AboutWindow& MainWindow::AboutBox() {
    if (!about_) about_ = new AboutWindow(this);
    return *about_;
}

void MainWindow::About1Click() {
    AboutBox().exec();
}

void MainWindow::License1Click() {
    if (!license_) license_ = new LicenceWindow(this);
    license_->exec();
}
