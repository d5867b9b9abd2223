#include "app/main_window.h"

#include "app/disk_change_bar.h"
#include "app/document_controller.h"
#include "app/graphics_file_watcher.h"
#include "app/text_convert.h"

#include "engine/core/table_reload.h"
#include "engine/document/table_writer.h"

#include <QFileInfo>
#include <span>

// The document's file as other programs change it: a new version is read at once when
// nothing is unsaved, offered beside the unsaved changes otherwise; a file that went away
// is reported, and Save then asks where.

namespace {

QByteArray ComposedBytes(const InventoryTable& table) {
    const std::vector<uint8_t> bytes = ComposeTable(table);
    return {reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())};
}

// The graphics read from files and the palette, with the working directory and the folders
// they lie in, where new ones appear.
void WatchGraphics(GraphicsFileWatcher& watcher, const EditorCore& engine) {
    QStringList files, folders;
    const GraphicsOrigins& origins = engine.Origins();
    for (const std::string& file : origins.FromFiles)
        files << ToQ(file);
    for (const auto& [file, reason] : origins.Unreadable)
        files << ToQ(file);
    if (!engine.CurrentSettings().PaletteFile.empty())
        files << ToQ(engine.CurrentSettings().PaletteFile);
    if (!engine.CurrentSettings().WorkingDir.empty())
        folders << ToQ(engine.CurrentSettings().WorkingDir);
    for (const QString& file : files)
        folders << QFileInfo(file).absolutePath();
    folders.removeDuplicates();
    watcher.Watch(files, folders);
}

} // namespace

void MainWindow::BuildDiskChangeBar() {
    diskBar_ = new DiskChangeBar(centralWidget());
    TableFileWatcher& watcher = document_->FileWatcher();
    connect(&watcher, &TableFileWatcher::Changed, this, &MainWindow::OnTableChangedOnDisk);
    connect(&watcher, &TableFileWatcher::Removed, this, &MainWindow::OnTableRemoved);
    connect(&watcher, &TableFileWatcher::Back, diskBar_, &QWidget::hide);
    connect(diskBar_, &DiskChangeBar::LoadTheirs, this, [this] { LoadTableFromDisk(theirs_); });
    connect(diskBar_, &DiskChangeBar::KeepMine, this, [this] { theirs_.clear(); });
    auto* graphics = new GraphicsFileWatcher(this);
    graphics->setObjectName(QStringLiteral("graphicsWatcher"));
    connect(graphics, &GraphicsFileWatcher::Changed, this, [this, graphics] {
        engine_->ReloadPreview(false);
        ShowGraphicsOrigins();
        ShowPaletteNote();
        RedrawConfiguration();
        WatchGraphics(*graphics, *engine_);
    });
}

// Whenever the document is what its file holds (read, saved, reloaded), the watcher learns
// those bytes: the program's own save is then no change.
void MainWindow::FollowDocumentFile() {
    if (!document_) return;
    if (auto* graphics = findChild<GraphicsFileWatcher*>()) WatchGraphics(*graphics, *engine_);
    TableFileWatcher& watcher = document_->FileWatcher();
    const QString path = ToQ(engine_->CurrentSettings().TxtFile);
    // Without a file (the built-in table) there are no writes of others to tell apart.
    const QByteArray known =
        path.isEmpty() || engine_->IsModified() ? QByteArray() : ComposedBytes(engine_->Table());
    if (path != watcher.Path()) {
        diskBar_->hide();
        watcher.Watch(path, known);
    } else if (!engine_->IsModified()) {
        watcher.Know(known);
    }
}

QString MainWindow::DocumentFileName() const {
    return QFileInfo(ToQ(engine_->CurrentSettings().TxtFile)).fileName();
}

void MainWindow::OnTableChangedOnDisk(const QByteArray& theirs) {
    if (!engine_->IsModified()) {
        LoadTableFromDisk(theirs);
        return;
    }
    theirs_ = theirs;
    diskBar_->ShowChoice(DocumentFileName());
}

// Panel, selection and zoom stay; a panel the new version lacks gives way to the first.
void MainWindow::LoadTableFromDisk(const QByteArray& theirs) {
    const auto bytes =
        std::span(reinterpret_cast<const uint8_t*>(theirs.constData()), size_t(theirs.size()));
    const std::string problem = ReloadTableFromDisk(*engine_, bytes);
    if (!problem.empty()) {
        diskBar_->ShowNote(DocumentFileName() +
                           QStringLiteral(" changed on disk but cannot be "
                                          "read: ") +
                           ToQ(problem));
        return;
    }
    diskBar_->hide();
    theirs_.clear();
    ShowTableRows();
    ShowLastWarnings();
}

void MainWindow::ShowTableRows() {
    FitChoicesToTable();
    RedrawConfiguration();
    ShowDocumentHint();
}

void MainWindow::OnTableRemoved() {
    theirs_.clear();
    diskBar_->ShowNote(DocumentFileName() +
                       QStringLiteral(" was removed or renamed on disk; Save asks where to save "
                                      "the table."));
}
