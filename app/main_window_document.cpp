#include "app/main_window.h"

#include "app/text_convert.h"

#include "engine/core/editor_core.h"
#include "engine/editing/selection.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

// What the document commands ask of the window: the status bar, the choosers and the
// redraws after a replaced document or a switched configuration.

void MainWindow::ShowDocumentHint() {
    SetDocumentHint(ToQ(engine_->DocumentHint()));
}

void MainWindow::ShowGraphicsOrigins() {
    const GraphicsOrigins& origins = engine_->Origins();
    QString text = QStringLiteral("Graphics: %1 from files, %2 built-in")
                       .arg(origins.FromFiles.size())
                       .arg(origins.BuiltIn.size());
    // A file that could not be read is named with the reason, not drawn as an empty one.
    QStringList unreadable;
    for (const auto& [file, reason] : origins.Unreadable)
        unreadable << ToQ(file + ": " + reason);
    if (!unreadable.isEmpty()) text += QStringLiteral(", %1 unreadable").arg(unreadable.size());
    graphicsOrigins_->setText(text);
    graphicsOrigins_->setToolTip(unreadable.join(QLatin1Char('\n')));
}

// Mod panel art is painted for the game's palette: drawn in the compiled-in one, its
// colours are off, which a user would otherwise take for a fault of the art.
void MainWindow::ShowPaletteNote() {
    const bool shown = engine_->FileArtInBuiltInPalette();
    if (shown && paletteNote_->text().isEmpty())
        paletteNote_->setText(QStringLiteral(
            "Panel art shown in the built-in palette: set the game's palette (F4)."));
    paletteNote_->setVisible(shown);
}

void MainWindow::ShowNewDocument() {
    const int shownRow = engine_->SelectedRow();
    EnableExpansionChoices(!IsClassic(engine_->Table()));
    ApplyStartupChoices();
    RefillPanelChooser(false);
    KeepPanel(shownRow);
    OnPanelOrPartChosen();
}

// Another table shows the same panel when it has it, wherever it stands in its list.
void MainWindow::KeepPanel(int row) {
    const std::optional<int> index = PanelIndexOf(engine_->Table(), State(), row);
    if (!index) return;
    const QSignalBlocker block(panels_);
    panels_->setCurrentIndex(*index);
}

void MainWindow::ShowPreviewPage() {
    pages_->setCurrentIndex(0);
}

void MainWindow::FitChoicesToTable() {
    const bool expansion = !IsClassic(engine_->Table());
    if (!expansion) {
        const QSignalBlocker blockGame(game_);
        const QSignalBlocker blockResolution(resolution_);
        game_->button(0)->setChecked(true);
        resolution_->button(0)->setChecked(true);
    }
    EnableExpansionChoices(expansion);
}

void MainWindow::RedrawConfiguration() {
    const int shownRow = engine_->SelectedRow();
    engine_->SetLowRes(resolution_->checkedId() == 0);
    engine_->SetClassic(game_->checkedId() == 0);
    engine_->DrawPreview();
    engine_->NotifyPartChanged();
    RefillPanelChooser(false);
    KeepPanel(shownRow);
    OnPanelOrPartChosen();
    SetOrbRange();
    DrawGrid();
}
