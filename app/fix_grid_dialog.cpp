/*
 * Runs the "Fix grid" dialog's two tools against the engine's table. The left half lists the
 * panels whose grid is not covered and applies the cover recalculation to the checked rows. The
 * right half lists the table's classes and sets the grid of the checked classes, or of all
 * classes, to the typed width and height. Each time the dialog is shown, both lists are refilled
 * from the current table, and after each fix the uncovered panels are listed again. List positions
 * map back to table rows through coverRows_ and to class indices through classes_, so a list must
 * not be reordered between fill and fix.
 */
#include "app/fix_grid_dialog.h"

#include "app/clamped_field.h"
#include "app/object_names.h"
#include "app/text_convert.h"

#include "engine/core/editor_core.h"
#include "engine/document/row_names.h"
#include "engine/document/row_set.h"
#include "engine/editing/layout_check.h"
#include "engine/tools/tools_fix_grid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The edges a cover gives the row, or why it leaves the row alone.
std::string CoverHint(const InventoryTable& table, int row) {
    // A non-empty refusal note takes precedence; only a row the cover accepts gets its new edges,
    // shown as, for example, "Right 300, Bottom 200".
    if (std::string note = CoverRefusalNote(table, row); !note.empty()) return note;
    const GridCoverEdges edges = CoverEdgesOf(table, row);
    return "Right " + std::to_string(edges.Right) + ", Bottom " + std::to_string(edges.Bottom);
}

// The two group boxes sit side by side, each HalfWidth wide, and the three list buttons of each
// share the baseline ButtonsTop.
constexpr int HalfWidth = 268;
constexpr int ButtonsTop = 286;
// MaxGridCount bounds the typed grid counts and caps the table values copied into the fields: a
// main part 20 columns wide shows as 16.
constexpr int MaxGridCount = 16;

QLabel* Label(const char* text, QRect geometry, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(geometry);
    return label;
}

QPushButton* Button(const char* text, int left, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setGeometry(left, ButtonsTop, 80, 26);
    return button;
}

QListWidgetItem* CheckItem(const QString& text) {
    auto* item = new QListWidgetItem(text);
    // Without Qt::ItemIsEditable, the name can be checked and selected but not edited.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

void CheckAll(QListWidget* list, bool checked) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Returns list positions, not table rows; callers map them through coverRows_ or classes_.
std::vector<int> CheckedItems(const QListWidget* list) {
    std::vector<int> items;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) items.push_back(i);
    return items;
}

} // namespace

FixGridDialog::FixGridDialog(EditorCore& engine, DialogService& dialogs, QWidget* parent)
    : ToolDialog(QStringLiteral("Fix grid..."), QSize(560, 370), dialogs, parent), engine_(engine) {
    setObjectName(QStringLiteral("fixGridDialog"));
    BuildCoverHalf();
    BuildSizeHalf();
    back_ = new QPushButton(QStringLiteral("Back"), this);
    back_->setGeometry(472, 334, 80, 28);
    SetHint(back_, "|Back.");
    connect(back_, &QPushButton::clicked, this, &QDialog::reject);
    SetObjectNames({{coverList_, "coverList"},
                    {coverClear_, "coverClearButton"},
                    {coverSelect_, "coverSelectButton"},
                    {coverFix_, "coverFixButton"},
                    {classList_, "classList"},
                    {smallestCaption_, "smallestCaption"},
                    {smallest_, "smallestLabel"},
                    {sameSize_, "sameSizeBox"},
                    {width_, "gridWidthField"},
                    {height_, "gridHeightField"},
                    {classClear_, "classClearButton"},
                    {classSelect_, "classSelectButton"},
                    {sizeFix_, "sizeFixButton"},
                    {back_, "backButton"}});
}

void FixGridDialog::BuildCoverHalf() {
    auto* box = new QGroupBox(QStringLiteral("Grid covering:"), this);
    box->setGeometry(8, 8, HalfWidth, 322);
    Label("Following panels has incorect grid size:", {8, 20, 252, 16}, box);
    coverList_ = new QListWidget(box);
    coverList_->setGeometry(8, 40, 252, 238);
    const ListButtons buttons = AddListButtons(
        box, coverList_, "|Recalculate grid size to cover whole grid.", &FixGridDialog::OnCoverFix);
    coverClear_ = buttons.Clear;
    coverSelect_ = buttons.Select;
    coverFix_ = buttons.Fix;
}

FixGridDialog::ListButtons FixGridDialog::AddListButtons(QGroupBox* box, QListWidget* list,
                                                         const char* fixHint,
                                                         void (FixGridDialog::*fix)()) {
    // The buttons start at x = 8, 94 and 180, each 80 wide with 6 pixels between them.
    const ListButtons buttons{Button("Clear all", 8, box), Button("Select all", 94, box),
                              Button("Fix", 180, box)};
    SetHint(list, "|Select panels to fix.");
    SetHint(buttons.Clear, "|Clear all panels.");
    SetHint(buttons.Select, "|Select all panels.");
    SetHint(buttons.Fix, fixHint);
    connect(buttons.Clear, &QPushButton::clicked, this, [list] { CheckAll(list, false); });
    connect(buttons.Select, &QPushButton::clicked, this, [list] { CheckAll(list, true); });
    // The member pointer lets one builder serve both halves: OnCoverFix on the left and OnSizeFix
    // on the right.
    connect(buttons.Fix, &QPushButton::clicked, this, fix);
    return buttons;
}

void FixGridDialog::BuildSizeHalf() {
    auto* box = new QGroupBox(QStringLiteral("Grid size:"), this);
    box->setGeometry(HalfWidth + 16, 8, HalfWidth, 322);
    Label("Following panels has diferent panel size:", {8, 20, 252, 16}, box);
    classList_ = new QListWidget(box);
    classList_->setGeometry(8, 40, 252, 124);
    smallestCaption_ = Label("Smallest inventory size is:", {8, 168, 170, 16}, box);
    smallest_ = Label("", {180, 168, 80, 16}, box);
    sameSize_ = new QCheckBox(QStringLiteral("Make all inventories same size"), box);
    sameSize_->setGeometry(8, 188, 252, 20);
    Label("Fixed inventories will have size:", {8, 212, 252, 16}, box);
    Label("Width:", {8, 236, 50, 21}, box);
    width_ = new ClampedField(0, MaxGridCount, 10, box);
    width_->setGeometry(60, 236, 50, 21);
    Label("Height:", {124, 236, 50, 21}, box);
    height_ = new ClampedField(0, MaxGridCount, 4, box);
    height_->setGeometry(176, 236, 50, 21);
    const ListButtons buttons = AddListButtons(box, classList_, "|Make character grid same size.",
                                               &FixGridDialog::OnSizeFix);
    classClear_ = buttons.Clear;
    classSelect_ = buttons.Select;
    sizeFix_ = buttons.Fix;
    // Moving the current class row updates the smallest-grid label for that class.
    connect(classList_, &QListWidget::currentRowChanged, this, &FixGridDialog::ShowSmallestGrid);
    connect(sameSize_, &QCheckBox::clicked, this, &FixGridDialog::OnSameSizeClicked);
}

void FixGridDialog::showEvent(QShowEvent* event) {
    // The lists are refilled on every show, so they follow edits made while the dialog was hidden.
    Refill();
    ToolDialog::showEvent(event);
}

void FixGridDialog::Refill() {
    FillClassList();
    UpdateGridCover();
    ShowSelectedClassGrid();
    // A classic table forces "same size" on, and OnSameSizeClicked is called directly because
    // setChecked does not emit clicked.
    if (IsClassic(engine_.Table())) {
        sameSize_->setChecked(true);
        OnSameSizeClicked();
    }
    // With "same size" checked there is no current row, so ShowSmallestGrid returns early and the
    // hidden label stays as it was.
    ShowSmallestGrid();
}

// The size fields start from the grid of the class the preview shows, else the first class's.
void FixGridDialog::ShowSelectedClassGrid() {
    const InventoryTable& table = engine_.Table();
    const int shown = engine_.SelectedRow();
    // Falls back to row 0 when the selected row is not a character row or the table lacks it.
    const int row = IsCharacterRow(shown) && HasRow(table, shown) ? shown : 0;
    const TablePart& main = table.Rows[std::size_t(row)].Part(PartKind::main);
    width_->setText(QString::number(std::min<int>(main.Width, MaxGridCount)));
    height_->setText(QString::number(std::min<int>(main.Height, MaxGridCount)));
}

// Lists the classes the table has, unchecked, the first one selected.
void FixGridDialog::FillClassList() {
    // Item i of the list stands for class classes_[i], which FixGridSize and ShowSmallestGrid
    // read.
    classes_ = TableClasses(engine_.Table());
    // Blocked so that clearing and refilling the list does not fire currentRowChanged into
    // ShowSmallestGrid partway through.
    const QSignalBlocker block(classList_);
    classList_->clear();
    for (const std::string& name : ClassNames(engine_.Table()))
        classList_->addItem(CheckItem(ToQ(name)));
    // No row is current while "same size" is checked, as OnSameSizeClicked sets it.
    classList_->setCurrentRow(sameSize_->isChecked() ? -1 : 0);
}

// Lists the panels whose grid the layout check finds not covered, unchecked.
void FixGridDialog::UpdateGridCover() {
    // The engine's warnings are refreshed together with this list, so the two report the same
    // table.
    engine_.RefreshWarnings();
    // Item i of the cover list stands for table row coverRows_[i].
    coverRows_ = GridCoverRows(engine_.Table());
    coverList_->clear();
    for (int row : coverRows_) {
        QListWidgetItem* item = CheckItem(ToQ(FileRowName(engine_.Table(), row)));
        item->setToolTip(ToQ(CoverHint(engine_.Table(), row)));
        coverList_->addItem(item);
    }
}

void FixGridDialog::FixGridCover() {
    std::vector<int> rows;
    for (int item : CheckedItems(coverList_))
        rows.push_back(coverRows_[std::size_t(item)]);
    // Rows the cover leaves alone come back as notes; an empty result ends here with no message.
    const std::vector<std::string> leftAlone = engine_.ApplyCoverGrid(rows);
    if (leftAlone.empty()) return;
    QStringList lines;
    for (const std::string& note : leftAlone)
        lines.append(ToQ(note));
    Inform("Some grids were left as they are: a grid over their cells would not be right.",
           FromQ(lines.join(QLatin1Char('\n'))));
}

void FixGridDialog::FixGridSize() {
    // Both fields commit their values before the classes are gathered.
    const int columns = width_->Commit();
    const int rows = height_->Commit();
    // A classic table keeps "same size" checked, so it always sets all its classes.
    const bool all = sameSize_->isChecked();
    std::vector<int> classes;
    for (int item : CheckedItems(classList_))
        classes.push_back(classes_[std::size_t(item)]);
    // -1 stands for every class: with "same size" checked, the checked items are ignored and, for
    // example, 10 by 4 goes to all classes.
    engine_.ApplyGridSize(all ? std::vector<int>{-1} : classes, columns, rows);
}

void FixGridDialog::OnSameSizeClicked() {
    // A classic table always sets all five classes together.
    if (!sameSize_->isChecked() && IsClassic(engine_.Table())) sameSize_->setChecked(true);
    const bool all = sameSize_->isChecked();
    // "Same size" disables the class list and its Clear and Select buttons, while the Fix button
    // stays usable.
    classList_->setEnabled(!all);
    classClear_->setEnabled(!all);
    classSelect_->setEnabled(!all);
    if (all) {
        // Clearing the current row and the selection leaves no single class highlighted while all
        // classes are meant.
        classList_->setCurrentRow(-1);
        classList_->clearSelection();
    } else {
        classList_->setCurrentRow(0);
    }
    smallestCaption_->setVisible(!all);
    smallest_->setVisible(!all);
}

// Shows the smallest grid the selected class has at the two resolutions.
void FixGridDialog::ShowSmallestGrid() {
    const int item = classList_->currentRow();
    // Returns early for -1, meaning no current row, and for any index past the end of classes_.
    if (item < 0 || item >= int(classes_.size())) return;
    const auto [columns, rows] =
        engine_.Table().GridSizes[std::size_t(classes_[std::size_t(item)])];
    smallest_->setText(QStringLiteral("%1x%2").arg(columns).arg(rows));
}

void FixGridDialog::OnCoverFix() {
    // Nothing changes unless the user confirms.
    if (!Confirm("Are you sure?")) return;
    FixGridCover();
    // The list is rebuilt from the changed table, so it shows what is still not covered.
    UpdateGridCover();
}

void FixGridDialog::OnSizeFix() {
    if (!Confirm("Are you sure?")) return;
    FixGridSize();
    // A size change can alter which grids are covered, so the cover list is rebuilt and the
    // smallest grid shown again.
    UpdateGridCover();
    ShowSmallestGrid();
}
