/*
 * Builds the editor's main window frame and routes window-wide events. The constructor creates the
 * engine first, builds the status bar, menus, pages and tool column, and then hooks the engine's
 * callbacks. Only after that does it make the DocumentController and connect the menus and
 * controls. The status bar shows the hovered widget's tip, or the document hint when that tip is
 * empty. Escape closes the window only when both its press and its release arrive here. An
 * application-wide filter takes the Undo and Redo keys away from focused fields.
 */
#include "app/main_window.h"

#include "app/dialog_service.h"
#include "app/document_controller.h"
#include "app/editing_panel.h"
#include "app/long_hint.h"
#include "app/preview_area.h"
#include "app/preview_widget.h"
#include "app/table_view.h"
#include "app/text_convert.h"
#include "app/warning_list.h"
#include "qtglue/picture_file.h"

#include "engine/document/constants.h"
#include "engine/document/row_set.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int StatusHeight = 19;

} // namespace

MainWindow::MainWindow(DialogService& dialogs, const QString& programDir, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), programDir_(programDir),
      engine_(std::make_unique<EditorCore>(dialogs)) {
    dialogs_.SetParent(this);
    setWindowTitle(QStringLiteral("Ornivale"));
    setObjectName(QStringLiteral("mainWindow"));
    setCentralWidget(new QWidget(this));
    BuildStatusBar();
    BuildMenus();
    BuildPages();
    BuildToolColumn();
    SetUpEngine();
    // Binding the reference inside the class makes the private DocumentView base reachable, so the
    // controller can call back into the window.
    DocumentView& view = *this;
    document_ = std::make_unique<DocumentController>(*engine_, dialogs_, view, programDir_,
                                                     fileMenu_, this);
    ConnectMenus();
    ConnectControls();
    BuildDiskChangeBar();
    LayOutRoom();
    setAcceptDrops(true);
    // Filtering every application event lets IsHistoryShortcut see the shortcut checks of any
    // focused widget; the destructor removes the filter so no event reaches a window being
    // destroyed.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::SetUpEngine() {
    engine_->SetProgramDir(FromQ(programDir_));
    engine_->SetPictureDecoder(DecodePictureFile);
    engine_->SetTextHook(&textHook_);
    engine_->SetPartChangedHandler(
        [this](const TablePart& part, int, PartKind) { editing_->ShowPart(part); });
    engine_->SetDocumentStateHandler([this] { ShowDocumentState(); });
}

void MainWindow::BuildStatusBar() {
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(StatusHeight);
    // The last count keeps clear of the window's right edge.
    statusBar()->setContentsMargins(0, 0, 4, 0);
    tableKind_ = new QLabel(this);
    tableKind_->setObjectName(QStringLiteral("tableKindLabel"));
    statusBar()->addPermanentWidget(tableKind_);
    graphicsOrigins_ = new QLabel(this);
    graphicsOrigins_->setObjectName(QStringLiteral("graphicsOriginsLabel"));
    statusBar()->addPermanentWidget(graphicsOrigins_);
    // Its text is set when first shown: laying out a line that long, hidden, slowed every start.
    paletteNote_ = new QLabel;
    paletteNote_->setObjectName(QStringLiteral("paletteNote"));
    paletteNote_->setVisible(false);
    statusBar()->addPermanentWidget(paletteNote_);
}

void MainWindow::BuildPages() {
    pages_ = new QTabWidget(centralWidget());
    pages_->setObjectName(QStringLiteral("pages"));
    preview_ = new PreviewWidget(nullptr);
    preview_->setObjectName(QStringLiteral("preview"));
    previewArea_ = new PreviewArea(preview_, nullptr);
    previewArea_->setObjectName(QStringLiteral("previewArea"));
    previewArea_->SetPictureSize({ScreenWidth, ScreenHeight});
    pages_->addTab(previewArea_, QStringLiteral("Ingame preview"));
    gridPage_ = new QWidget;
    gridPage_->setStatusTip(
        LongHint(QStringLiteral("|Inventory.txt. Empty spaces will be filed by default values.")));
    auto* gridLayout = new QVBoxLayout(gridPage_);
    gridLayout->setContentsMargins(0, 3, 0, 0);
    pages_->addTab(gridPage_, QStringLiteral("Grid"));
}

TableGridView* MainWindow::GridView() {
    if (!grid_) {
        grid_ = new TableGridView(gridPage_);
        grid_->setObjectName(QStringLiteral("tableGrid"));
        // A widget added to a parent that is already showing stays hidden until it is shown
        // itself, hence show().
        gridPage_->layout()->addWidget(grid_);
        grid_->show();
    }
    return grid_;
}

// Every change of document comes here, so the kind of table shown follows it too.
void MainWindow::SetDocumentHint(const QString& hint) {
    documentHint_ = LongHint(hint);
    ShowStatusText(documentHint_);
    const std::string_view kind = ProfileTitle(ProfileOf(engine_->Table()));
    tableKind_->setText(
        QStringLiteral("%1 table").arg(QLatin1String(kind.data(), qsizetype(kind.size()))));
}

bool MainWindow::event(QEvent* event) {
    // Losing activation forgets a pending Escape press, so a release after switching back does not
    // close the window.
    if (event->type() == QEvent::WindowDeactivate) escapePressed_ = false;
    // Where nothing under the pointer has a hint, the document's hint shows.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // When the pointer leaves a widget with a tip, Qt sends an empty tip, which brings the
        // document hint back.
        ShowStatusText(tip.isEmpty() ? documentHint_ : tip);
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
        // Auto-repeat releases are ignored, and std::exchange clears the flag, so a single press
        // closes the window at most once.
        if (!event->isAutoRepeat() && std::exchange(escapePressed_, false)) close();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

// Undo and Redo belong to the table from anywhere in the window: a focused text field must
// not keep their keys for its own text.
bool MainWindow::IsHistoryShortcut(QObject* watched, QEvent* event) const {
    // Consuming a ShortcutOverride stops the focused widget from claiming the key, so the key
    // falls through to the window's Undo or Redo shortcut.
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Only widgets whose top-level window is this one are affected; separate dialogs and tool
    // windows keep their keys.
    if (!widget || widget->window() != this) return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    return pressed == actions_.Undo->shortcut() || pressed == actions_.Redo->shortcut();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (IsHistoryShortcut(watched, event)) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The controller is given the session values to save; if it declines, the ignored event keeps
    // the window open.
    if (document_->ConfirmQuit(SessionAssignments())) {
        event->accept();
    } else {
        event->ignore();
    }
}
