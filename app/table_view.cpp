/*
 * Fill puts the table's rows in file order, then any extra text lines from the source layout, into
 * one flat cell array that data and headerData read back. SetSelection stores the selected grid
 * line and part, which tint the cells. TableGridView owns the model and fixes the look: no
 * editing, no selection, fixed section sizes, and a row-name header wide enough for every name.
 */
#include "app/table_view.h"

#include "engine/document/constants.h"
#include "engine/document/inventory_table.h"
#include "engine/document/row_names.h"
#include "engine/document/row_set.h"
#include "engine/document/table_source.h"

#include <QHeaderView>
#include <algorithm>

namespace {

constexpr int ColumnCount = ValuesPerRow;

// Reads each byte as one Latin-1 character and takes the view's length, so the text needs no
// terminator.
QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

void TableGridModel::Fill(const InventoryTable& table) {
    beginResetModel();
    classic_ = IsClassic(table);
    tableRows_ = RowsInFileOrder(table);
    // Lines below known are the table's own rows, and lines from known on are extra.
    const int known = int(tableRows_.size());
    const std::vector<std::string_view> extraLines =
        table.Source.Layout ? ExtraRowLines(*table.Source.Layout) : std::vector<std::string_view>();
    rows_ = known + int(extraLines.size());
    rowNames_.clear();
    cells_.assign(std::size_t(rows_) * ColumnCount, QString());
    for (int line = 0; line < known; ++line) {
        const int row = tableRows_[std::size_t(line)];
        rowNames_.push_back(QString::fromStdString(FileRowName(table, row)));
        for (int part = 0; part < PartCount; ++part) {
            const TablePart& values = table.Rows[std::size_t(row)].Parts[std::size_t(part)];
            if (!values.Used) continue;
            for (int which = 0; which < ValuesPerPart; ++which)
                cells_[std::size_t(line) * ColumnCount + part * ValuesPerPart + which] =
                    QString::number(PartField(values, which));
        }
    }
    for (std::size_t extra = 0; extra < extraLines.size(); ++extra)
        FillExtraLine(known + int(extra), extraLines[extra]);
    endResetModel();
}

void TableGridModel::FillExtraLine(int line, std::string_view text) {
    const RowCells cells = SplitRowCells(text);
    // The -1 marks the line as extra for IsExtraLine and keeps one tableRows_ entry per line,
    // which SetSelection's search needs to turn a table row into a line.
    tableRows_.push_back(-1);
    // The first cell names the line, and the rest fill the value columns from column 0. Cells past
    // ColumnCount are dropped.
    rowNames_.push_back(Latin(cells.front()));
    for (std::size_t column = 1; column < cells.size() && column <= ColumnCount; ++column)
        cells_[std::size_t(line) * ColumnCount + column - 1] = Latin(cells[column]);
}

bool TableGridModel::IsExtraLine(int line) const {
    return line >= 0 && std::size_t(line) < tableRows_.size() && tableRows_[std::size_t(line)] < 0;
}

void TableGridModel::ClearCells() {
    beginResetModel();
    for (QString& cell : cells_)
        cell.clear();
    endResetModel();
}

void TableGridModel::SetSelection(int row, PartKind part) {
    auto line = std::find(tableRows_.begin(), tableRows_.end(), row);
    // A row with no line becomes -1, which matches no line in CellColor, so no row is tinted.
    selectedRow_ = line == tableRows_.end() ? -1 : int(line - tableRows_.begin());
    selectedPart_ = PartIndex(part);
    // Only backgrounds change, so the whole grid repaints that one role. An empty grid has no
    // valid index to name.
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, ColumnCount - 1), {Qt::BackgroundRole});
}

int TableGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TableGridModel::columnCount(const QModelIndex& parent) const {
    // With no lines, the grid shows no columns either, so an empty table draws no column headers.
    return parent.isValid() || rows_ == 0 ? 0 : ColumnCount;
}

QColor TableGridModel::CellColor(int column, int row) const {
    // The selected part covers ValuesPerPart columns from ValuesPerPart * part. A cell in both the
    // selected row and part gets the brightest green, and a cell in either one gets a lighter
    // tint. The other cells alternate two greys by part, so each part's block stands apart.
    const int first = ValuesPerPart * selectedPart_;
    const bool inPart = column >= first && column < first + ValuesPerPart;
    const bool inRow = row == selectedRow_;
    if (inPart && inRow) return {189, 255, 189};
    if (inPart || inRow) return {189, 221, 189};
    return (column / ValuesPerPart) % 2 ? QColor(189, 189, 189) : QColor(197, 197, 197);
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole)
        return cells_[std::size_t(index.row()) * ColumnCount + index.column()];
    if (role == Qt::BackgroundRole) return CellColor(index.column(), index.row());
    if (role == Qt::ForegroundRole)
        return IsExtraLine(index.row()) ? QColor(110, 110, 110) : QColor(Qt::black);
    if (role == Qt::ToolTipRole && IsExtraLine(index.row())) return ExtraLineHint();
    return {};
}

QString TableGridModel::ExtraLineHint() {
    return QStringLiteral("A line after the table's last panel: kept in the file as it is, "
                          "not a panel Ornivale edits.");
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && orientation == Qt::Vertical && IsExtraLine(section))
        return ExtraLineHint();
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return rowNames_.value(section);
    const auto& titles = classic_ ? ColumnNamesClassic : ColumnNamesExpansion;
    // Column titles are read from index 1 of the title array, one past the section.
    return Latin(titles[section + 1]);
}

TableGridView::TableGridView(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    // The row names column fits the longest name whole, its padding and borders included.
    int widest = 0;
    for (std::string_view name : RowNames)
        widest = std::max(widest, verticalHeader()->fontMetrics().horizontalAdvance(Latin(name)));
    // The header is never narrower than 120 pixels. The 12 pixels cover the padding and borders
    // beside the widest name.
    verticalHeader()->setFixedWidth(std::max(120, widest + 12));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setDefaultSectionSize(70);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: rgb(83, 83, 83); color: rgb(205, 205, 205);"
        " border-top: 1px solid rgb(99, 99, 99); border-left: 1px solid rgb(99, 99, 99);"
        " border-right: 1px solid rgb(67, 67, 67); border-bottom: 1px solid rgb(67, 67, 67);"
        " padding-left: 3px; }"
        "QTableView { background: rgb(205, 205, 205); }"
        "QTableCornerButton::section { background: rgb(83, 83, 83); }"));
}
