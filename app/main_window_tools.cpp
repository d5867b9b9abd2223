#include "app/main_window.h"

#include "app/about_window.h"
#include "app/border_editor.h"
#include "app/copy_inventories_dialog.h"
#include "app/dialog_service.h"
#include "app/fix_grid_dialog.h"
#include "app/license_window.h"
#include "app/manual_file.h"
#include "app/text_convert.h"

#include <QButtonGroup>
#include <QCoreApplication>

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

void MainWindow::OpenCopyInventories() {
    CopyInventoriesTool()->exec();
    AfterTool();
}

void MainWindow::OpenFixGrid() {
    FixGridTool()->exec();
    AfterTool();
}

// The tools changed the table behind the fields, the preview and the warnings.
void MainWindow::AfterTool() {
    engine_->NotifyPartChanged();
    engine_->RefreshPreview();
    ShowPreviewImage();
    RefreshWarnings();
    if (TablePageActive()) DrawGrid();
}

void MainWindow::OpenBorderEditor() {
    BorderEditorWindow()->exec();
}

// A manual that cannot be shown is named, so the user can open it another way.
void MainWindow::OpenManual() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString manual = FindManual(program);
    if (manual.isEmpty()) {
        dialogs_.Show({PromptKind::Error, "File not found",
                       "File not found.\r\n\"User's Manual.pdf\" should be located in:\r\n" +
                           FromQ(ManualPlaces(program).join(QStringLiteral("\r\n"))),
                       PromptButtons::Ok, PromptButton::Ok});
        return;
    }
    if (dialogs_.OpenDocument(manual)) return;
    dialogs_.Show({PromptKind::Warning, "Manual",
                   "No program to show PDF files was found on this system.\r\nThe User's "
                   "Manual is here:\r\n" +
                       FromQ(manual),
                   PromptButtons::Ok, PromptButton::Ok});
}

// The small windows are made when first shown: building the licence text box alone
// loads the first font, which would slow every start-up.
AboutWindow& MainWindow::AboutBox() {
    if (!about_) about_ = new AboutWindow(this);
    return *about_;
}

void MainWindow::ShowAbout() {
    AboutBox().exec();
}

void MainWindow::ShowLicence() {
    if (!license_) license_ = new LicenceWindow(this);
    license_->exec();
}
