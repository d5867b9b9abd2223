#include "app/main_window.h"

#include "app/disk_change_bar.h"
#include "app/preview_area.h"
#include "app/tool_column.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

// The room the window gives: it opens at its classic size and may grow; a quarter of the
// extra width widens the tool column for the warnings, the rest goes to the pages, where the
// preview takes whole-number scales.

namespace {

constexpr QSize ClientSize(992, 661);
constexpr int MaxColumnWidth = 440;
// What the status bar keeps around its message and between its labels.
constexpr int StatusMargins = 12;

int ColumnWidthFor(int windowWidth) {
    return std::clamp(ToolColumn::Width + (windowWidth - ClientSize.width()) / 4, ToolColumn::Width,
                      MaxColumnWidth);
}

} // namespace

void MainWindow::LayOutRoom() {
    auto* room = new QHBoxLayout(centralWidget());
    room->setContentsMargins(0, 0, 0, 0);
    room->setSpacing(0);
    auto* pagesColumn = new QVBoxLayout;
    pagesColumn->setSpacing(0);
    pagesColumn->addWidget(diskBar_);
    pagesColumn->addWidget(pages_, 1);
    room->addLayout(pagesColumn, 1);
    room->addWidget(column_);
    const QSize classic(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    setMinimumSize(classic);
    resize(classic);
    connect(actions_.ZoomIn, &QAction::triggered, previewArea_, &PreviewArea::ZoomIn);
    connect(actions_.ZoomOut, &QAction::triggered, previewArea_, &PreviewArea::ZoomOut);
    connect(actions_.ZoomToFit, &QAction::triggered, previewArea_, &PreviewArea::ZoomToFit);
    connect(previewArea_, &PreviewArea::ScaleChanged, this,
            [this] { actions_.ZoomToFit->setChecked(previewArea_->ScaleSetting() == 0); });
}

void MainWindow::BuildZoomItems(QMenu* view) {
    view->addSeparator();
    struct ZoomItem {
        QAction** Action;
        const char* Text;
        QList<QKeySequence> Keys;
    };
    // Ctrl+0 stays the tenth recent configuration's key.
    const ZoomItem items[] = {
        {&actions_.ZoomIn,
         "Zoom &in",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {&actions_.ZoomOut, "Zoom o&ut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {&actions_.ZoomToFit, "Zoom to &fit", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_0)}},
    };
    for (const ZoomItem& item : items) {
        QAction* action = view->addAction(QString::fromLatin1(item.Text));
        action->setShortcuts(item.Keys);
        *item.Action = action;
    }
    actions_.ZoomToFit->setCheckable(true);
    actions_.ZoomToFit->setChecked(true);
    actions_.ZoomToFit->setStatusTip(
        QStringLiteral("The largest whole-number scale of the preview that fits the window."));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    column_->SetWidth(ColumnWidthFor(width()));
    // Now, not at the next turn of the event loop: the first frame shows the new width.
    centralWidget()->layout()->activate();
    ShowStatusText(statusText_);
}

// A long path gives way in its middle, so the file's name stays in sight.
void MainWindow::ShowStatusText(const QString& text) {
    statusText_ = text;
    int room = statusBar()->contentsRect().width() - StatusMargins;
    // The labels' own sizes: the status bar lays them out later.
    for (const QLabel* label : {tableKind_, graphicsOrigins_, paletteNote_})
        if (!label->isHidden()) room -= label->sizeHint().width() + StatusMargins;
    statusBar()->showMessage(
        statusBar()->fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(room, 0)));
}
