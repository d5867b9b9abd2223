/*
 * Builds the menu bar from tables of items and connects each item to a document command or a
 * window handler. BuildMenus stores each QAction it creates through a pointer in its table, into
 * actions_ or viewActions_. ConnectMenus reads those members, so it must run after BuildMenus. The
 * About menu sits in a second menu bar that is set as the corner widget.
 */
#include "app/main_window.h"

#include "app/document_controller.h"
#include "app/long_hint.h"

#include <QMenuBar>

namespace {

// Action is where the new QAction gets stored, and Hint passes through LongHint into the status
// tip.
struct MenuItem {
    QAction** Action;
    const char* Text;
    QKeySequence Shortcut;
    const char* Hint;
};

void AddItems(QMenu* menu, std::initializer_list<MenuItem> items) {
    // Actions are added in list order, so the menu shows them in the order the table gives.
    for (const MenuItem& item : items) {
        QAction* action = menu->addAction(QString::fromLatin1(item.Text));
        action->setShortcut(item.Shortcut);
        action->setStatusTip(LongHint(QString::fromLatin1(item.Hint)));
        *item.Action = action;
    }
}

} // namespace

void MainWindow::BuildMenus() {
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu_->setObjectName(QStringLiteral("fileMenu"));
    // Each entry writes its action into a member of actions_, which ConnectMenus later connects.
    AddItems(fileMenu_,
             {{&actions_.New, "&New...", QKeySequence(Qt::CTRL | Qt::Key_N), ""},
              {&actions_.Open, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O),
               "|Open Inventory.txt from target destination and reload graphic elements."},
              {&actions_.Save, "&Save...", QKeySequence(Qt::CTRL | Qt::Key_S),
               "|Overwrite curent selected Inventory.txt file. Or create one in working "
               "directory if used internal file."},
              {&actions_.SaveAs, "Save &As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
               "|Save Inventory.txt as another file."},
              {&actions_.CompareWith,
               "&Compare with...",
               {},
               "|List what differs from another table and frame its rectangles in the "
               "preview."},
              {&actions_.EndComparison,
               "&End comparison",
               {},
               "|Close the list of differences and the other table's rectangles."},
              {&actions_.Quit, "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), ""}});
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    AddItems(edit, {{&actions_.Undo, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), ""},
                    {&actions_.Redo, "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), ""},
                    {&actions_.Reload, "Re&load...", QKeySequence(Qt::CTRL | Qt::Key_R),
                     "|Reload all graphic elements and Inventory.txt from Options.ini if "
                     "necessary."}});
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    // Returns the address of the slot SlotOf gives in viewActions_, so AddItems writes each
    // toolbox's action straight into that array.
    auto viewAction = [this](ToolboxId id) { return &viewActions_[SlotOf(id)]; };
    AddItems(view,
             {{viewAction(ToolboxId::Main), "&Main control", QKeySequence(Qt::Key_F5),
               "|Main controls toolbox."},
              {viewAction(ToolboxId::Edits), "&Edits", QKeySequence(Qt::Key_F6), "|Edits toolbox."},
              {viewAction(ToolboxId::Zoom), "&Zoom", QKeySequence(Qt::Key_F7), "|Zoom toolbox."},
              {viewAction(ToolboxId::Options), "&Options", QKeySequence(Qt::Key_F8),
               "||Options toolbox."},
              {viewAction(ToolboxId::Warnings), "&Warnings", QKeySequence(Qt::Key_F9),
               "|Warnings toolbox."}});
    // A checkable action flips its check mark each time it is triggered, whether from the menu or
    // its F-key.
    for (ToolboxId id : ToolboxIds)
        ViewAction(id)->setCheckable(true);
    // The zoom items come after the toolbox items, behind a separator of their own.
    BuildZoomItems(view);
    view->addSeparator();
    AddItems(view, {{&actions_.ComparedOverlay,
                     "&Compared table",
                     {},
                     "|Frame the compared table's rectangles in the preview."}});
    // AddItems makes plain actions, so the overlay item becomes checkable only here.
    actions_.ComparedOverlay->setCheckable(true);
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    AddItems(
        tools,
        {{&actions_.CopyInventories, "&Copy inventories...", QKeySequence(Qt::Key_F2),
          "|Inventories manipulation tool."},
         {&actions_.FixGrid, "&Fix grid...", QKeySequence(Qt::Key_F3), "|Fix common grid errors."},
         {&actions_.QuickConfiguration, "&Quick configuration...", QKeySequence(Qt::Key_F4), ""},
         {&actions_.Border, "&Border", QKeySequence(Qt::CTRL | Qt::Key_T), ""},
         {&actions_.PanelArt, "&Panel art...", QKeySequence(Qt::CTRL | Qt::Key_P),
          "|Redraw the panel's graphics for its grid."}});
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    AddItems(help, {{&actions_.Manual, "&Manual", QKeySequence(Qt::Key_F1), ""}});
    // The last menu sits at the right end of the bar.
    auto* corner = new QMenuBar(menuBar());
    QMenu* about = corner->addMenu(QStringLiteral("   &?  "));
    AddItems(about,
             {{&actions_.About, "&About...", {}, ""}, {&actions_.License, "&License...", {}, ""}});
    // Placing the second bar as the top-right corner widget keeps the "?" menu apart from the
    // others.
    menuBar()->setCornerWidget(corner, Qt::TopRightCorner);
}

void MainWindow::ConnectMenus() {
    DocumentController* document = document_.get();
    // Pointers to members let one loop make every connection; QAction::triggered's bool is dropped
    // because the commands take no arguments.
    const std::pair<QAction*, void (DocumentController::*)()> documentCommands[] = {
        {actions_.New, &DocumentController::New},
        {actions_.Open, &DocumentController::Open},
        {actions_.Save, &DocumentController::Save},
        {actions_.SaveAs, &DocumentController::SaveAs},
        {actions_.Reload, &DocumentController::Reload},
        {actions_.QuickConfiguration, &DocumentController::QuickConfigure}};
    for (const auto& [action, command] : documentCommands)
        connect(action, &QAction::triggered, document, command);
    const std::pair<QAction*, void (MainWindow::*)()> windowCommands[] = {
        {actions_.Undo, &MainWindow::Undo},
        {actions_.Redo, &MainWindow::Redo},
        {actions_.Manual, &MainWindow::OpenManual},
        {actions_.About, &MainWindow::ShowAbout},
        {actions_.License, &MainWindow::ShowLicence},
        {actions_.CopyInventories, &MainWindow::OpenCopyInventories},
        {actions_.FixGrid, &MainWindow::OpenFixGrid},
        {actions_.Border, &MainWindow::OpenBorderEditor},
        {actions_.PanelArt, &MainWindow::OpenPanelArt},
        {actions_.CompareWith, &MainWindow::CompareWith},
        {actions_.EndComparison, &MainWindow::EndComparison}};
    for (const auto& [action, command] : windowCommands)
        connect(action, &QAction::triggered, this, command);
    // close sends the window through its normal close handling, as the title bar's close button
    // does.
    connect(actions_.Quit, &QAction::triggered, this, &QWidget::close);
    // triggered passes the item's new checked state as the handler's argument.
    connect(actions_.ComparedOverlay, &QAction::triggered, this,
            &MainWindow::OnComparedOverlayToggled);
    // Sets the comparison items from the engine's state, so they start out disabled unless a
    // comparison is running.
    ShowComparisonItems();
    for (ToolboxId id : ToolboxIds)
        connect(ViewAction(id), &QAction::triggered, this, [this, id] { OnViewItemTriggered(id); });
}
