/*
 * Runs the Draw grid mode of the panel art editor. The enabled state of the Draw grid box is the
 * mode's only flag; while it is on, the other commands are disabled. Every field change or press
 * on the picture rebuilds plan_ from the fields and draws drawn_ from picture_. Apply hands drawn_
 * to Change as one undo step, and Cancel drops it. EndDrawGrid is the shared way out of the mode.
 */
#include "app/panel_art_editor.h"

#include "app/text_convert.h"
#include "engine/core/editor_core.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>

// "Draw grid": the grid the art was drawn for is the one the document had when it was
// opened; one of its cells is repeated over the grid of the table now, and a rectangle of
// the panel covers what the old grid leaves. The result shows until Apply or Cancel.

namespace {

// The label goes in the given column and the field in the next, so each field takes two grid
// columns.
QSpinBox* AddNumber(QGridLayout* layout, const char* label, int row, int column) {
    auto* field = new QSpinBox;
    layout->addWidget(new QLabel(QString::fromLatin1(label)), row, column);
    layout->addWidget(field, row, column + 1);
    return field;
}

} // namespace

QWidget* PanelArtEditor::BuildDrawGrid(QWidget* body) {
    drawGrid_ = new QGroupBox(QStringLiteral("Draw grid:"), body);
    auto* layout = new QGridLayout(drawGrid_);
    oldGridLabel_ = new QLabel(drawGrid_);
    layout->addWidget(oldGridLabel_, 0, 0, 1, 4);
    cellColumn_ = AddNumber(layout, "Cell:", 1, 0);
    cellRow_ = AddNumber(layout, ",", 1, 2);
    const char* fillLabels[] = {"Fill X:", "Y:", "W:", "H:"};
    for (int i = 0; i < 4; ++i)
        fill_[std::size_t(i)] = AddNumber(layout, fillLabels[i], 2 + i / 2, 2 * (i % 2));
    SetHint(cellColumn_, "|The column of the old grid's cell to repeat; a click picks one too.");
    SetHint(cellRow_, "|The row of the old grid's cell to repeat; a click picks one too.");
    for (QSpinBox* field : fill_)
        SetHint(field, "|The rectangle repeated over the old grid's area that the new grid "
                       "leaves.");
    apply_ = new QPushButton(QStringLiteral("Apply"), drawGrid_);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), drawGrid_);
    layout->addWidget(apply_, 4, 0, 1, 2);
    layout->addWidget(cancel_, 4, 2, 1, 2);
    for (QSpinBox* field : {cellColumn_, cellRow_, fill_[0], fill_[1], fill_[2], fill_[3]})
        connect(field, &QSpinBox::valueChanged, this, &PanelArtEditor::TakeGridChoices);
    connect(apply_, &QPushButton::clicked, this, &PanelArtEditor::ApplyDrawGrid);
    connect(cancel_, &QPushButton::clicked, this, &PanelArtEditor::CancelDrawGrid);
    // The box starts disabled, which DrawingGrid reads as "not drawing".
    drawGrid_->setEnabled(false);
    return drawGrid_;
}

bool PanelArtEditor::DrawingGrid() const {
    return drawGrid_->isEnabled();
}

void PanelArtEditor::StartDrawGrid() {
    const PanelLayout& layout = art_.Layout;
    // Old is the grid of the selected row in the table as opened; New is the grid of the row the
    // preview shows now. The first cell (0,0) is chosen and the fill starts empty.
    const auto row = std::size_t(engine_.SelectedRow());
    plan_ = {GridInPanel(engine_.OpenedTable().Rows[row], layout),
             GridInPanel(ShownRow(), layout),
             0,
             0,
             {}};
    // If either grid has no cells, the mode is not entered and a box explains why.
    if (!plan_.Old.HasCells() || !plan_.New.HasCells()) {
        Refuse(GridRepaintRefusal(plan_, layout.Width, layout.Height));
        return;
    }
    plan_.Fill = DefaultFill(plan_.Old, layout.Width, layout.Height);
    oldGridLabel_->setText(QStringLiteral("Old grid: %1 x %2 at %3,%4")
                               .arg(plan_.Old.Columns)
                               .arg(plan_.Old.Rows)
                               .arg(plan_.Old.Left)
                               .arg(plan_.Old.Top));
    // The fields are filled before the box is enabled, and the first picture is drawn after.
    // TakeGridChoices does nothing while the box is disabled.
    ShowGridChoices();
    drawGrid_->setEnabled(true);
    EnableCommands(false);
    TakeGridChoices();
}

void PanelArtEditor::ShowGridChoices() {
    const PanelLayout& layout = art_.Layout;
    // The plan keeps the fill as edges, but the fields show position and size: Left 10 and Right
    // 40 show as X 10, W 30.
    const int values[] = {plan_.CellColumn,
                          plan_.CellRow,
                          plan_.Fill.Left,
                          plan_.Fill.Top,
                          plan_.Fill.Right - plan_.Fill.Left,
                          plan_.Fill.Bottom - plan_.Fill.Top};
    // Cell fields run over the old grid's indexes, so 3 columns allows 0..2. X and Y stay inside
    // the panel, and W and H may reach its full width or height.
    const int highest[] = {plan_.Old.Columns - 1, plan_.Old.Rows - 1, layout.Width - 1,
                           layout.Height - 1,     layout.Width,       layout.Height};
    QSpinBox* const fields[] = {cellColumn_, cellRow_, fill_[0], fill_[1], fill_[2], fill_[3]};
    for (int i = 0; i < 6; ++i) {
        // Blocked so that setRange clamping and setValue do not call TakeGridChoices while the
        // other fields still hold old values.
        const QSignalBlocker quiet(fields[i]);
        fields[i]->setRange(0, highest[i]);
        fields[i]->setValue(values[i]);
    }
}

// The fields into the plan, and the picture it gives shown; a plan that cannot be drawn
// says why in the status bar and cannot be applied.
void PanelArtEditor::TakeGridChoices() {
    if (!DrawingGrid()) return;
    plan_.CellColumn = cellColumn_->value();
    plan_.CellRow = cellRow_->value();
    // Size back to edges: X 10 with W 30 gives Right 40.
    plan_.Fill = {fill_[0]->value(), fill_[1]->value(), fill_[0]->value() + fill_[2]->value(),
                  fill_[1]->value() + fill_[3]->value()};
    const std::string refusal = GridRepaintRefusal(plan_, art_.Layout.Width, art_.Layout.Height);
    // A refused plan shows the picture unchanged and disables Apply; an empty refusal clears the
    // status bar.
    drawn_ = refusal.empty() ? RepaintGrid(picture_, plan_) : picture_;
    apply_->setEnabled(refusal.empty());
    StatusBar()->showMessage(ToQ(refusal));
    ShowPicture();
}

void PanelArtEditor::OnPicturePressed(int x, int y) {
    if (!DrawingGrid()) return;
    const auto cell = CellAt(plan_.Old, x, y);
    if (!cell) return;
    {
        // Both fields are set quietly, so the plan is rebuilt once with the new column and row
        // together.
        const QSignalBlocker quietColumn(cellColumn_), quietRow(cellRow_);
        cellColumn_->setValue(cell->first);
        cellRow_->setValue(cell->second);
    }
    TakeGridChoices();
}

void PanelArtEditor::ApplyDrawGrid() {
    // Also stops an Apply that is not made through the button while the plan is refused.
    if (!DrawingGrid() || !apply_->isEnabled()) return;
    // Taken out before EndDrawGrid, which clears drawn_.
    IndexedPicture drawn = std::move(drawn_);
    EndDrawGrid();
    Change("Draw grid", std::move(drawn));
}

void PanelArtEditor::CancelDrawGrid() {
    EndDrawGrid();
    // Shows picture_ again in place of the discarded result; Apply gets the same refresh through
    // Change.
    ShowPicture();
}

void PanelArtEditor::EndDrawGrid() {
    drawGrid_->setEnabled(false);
    drawn_ = IndexedPicture();
    oldGridLabel_->clear();
    StatusBar()->clearMessage();
    EnableCommands(true);
}
