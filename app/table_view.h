#pragma once

#include "engine/document/constants.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <string_view>
#include <vector>

struct InventoryTable;

// The read-only spreadsheet of the "Grid" page: one line per panel the table has, in its
// file's order and named as the file names it, 72 value columns, the selected row and part
// tinted.
class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // DrawGrid: counts, titles, headers and every cell from the table.
    void Fill(const InventoryTable& table);
    // Discards the cell texts; the counts and titles stay.
    void ClearCells();
    void SetSelection(int row, PartKind part);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // NiceGrid1DrawCell: the background of a cell for the current selection.
    QColor CellColor(int column, int row) const;
    // A line after the last known row: shown as the file has it, never a panel.
    bool IsExtraLine(int line) const;
    static QString ExtraLineHint();

private:
    void FillExtraLine(int line, std::string_view text);

    int rows_ = 0;
    bool classic_ = false;
    std::vector<int> tableRows_; // the table row of each line: the rows the table has, then
                                 // -1 for each extra line
    QStringList rowNames_;       // as the file spells them
    std::vector<QString> cells_;
    int selectedRow_ = 0;
    int selectedPart_ = 0;
};

class TableGridView : public QTableView {
    Q_OBJECT
public:
    explicit TableGridView(QWidget* parent);

    TableGridModel& Model() { return model_; }

private:
    TableGridModel model_;
};
