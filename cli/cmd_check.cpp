/*
 * Implements the check command: it loads one table file, runs the layout check on it, builds a
 * warning tree from the result and prints either an indented outline or one compact JSON object.
 * CheckLayout runs on the table before FillWarningTree reads it. In JSON the tree's nodes are
 * regrouped per row and joined with the table's clamped values and file-level warnings. The exit
 * code tells whether the tree holds any warning.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/common/table_files.h"
#include "engine/document/row_names.h"
#include "engine/document/row_set.h"
#include "engine/editing/layout_check.h"
#include "engine/editing/warning_tree.h"

namespace {

// Each node's text is indented two spaces per depth level and followed by its children one level
// deeper; "%*s" pads an empty string to that width. Check starts at depth 1, so top-level nodes
// get two spaces.
void PrintNodes(const std::vector<WarningNode>& nodes, int depth) {
    for (const auto& node : nodes) {
        std::printf("%*s%s\n", depth * 2, "", node.Text.c_str());
        PrintNodes(node.Children, depth + 1);
    }
}

// One object per row with warnings, in the game's row order: the layout's lines and
// overlapping parts, then the sizes the reader clamped in that row.
QJsonArray JsonWarnedRows(const InventoryTable& table, const WarningTree& tree) {
    QJsonArray rows;
    // Rows are walked in GameRowOrder, not in file order, so the array's order does not depend on
    // how the file lists its rows.
    for (int row : GameRowOrder) {
        QJsonArray warnings, overlaps;
        for (const auto& node : tree.Nodes) {
            // A tree node belongs to this row when its RowByte equals RowNodeByte(row); its
            // children become warning lines and their children become overlap entries.
            if (node.RowByte != RowNodeByte(row)) continue;
            for (const auto& line : node.Children) {
                warnings.append(QString::fromStdString(line.Text));
                for (const auto& part : line.Children)
                    overlaps.append(QString::fromStdString(part.Text));
            }
        }
        // Clamps are appended after the tree's lines, so a row whose only trouble is a clamped
        // value still gets an object.
        for (const ClampedValue& clamp : table.Clamps)
            if (clamp.Row == row) warnings.append(QString::fromStdString(ClampText(clamp)));
        // A row with neither lines nor clamps is skipped. Overlaps alone can never keep a row,
        // because each overlap comes from the children of a line that was already appended to
        // warnings.
        if (warnings.isEmpty()) continue;
        rows.append(QJsonObject{{"row", row},
                                {"name", QString::fromStdString(FileRowName(table, row))},
                                {"warnings", warnings},
                                {"overlaps", overlaps}});
    }
    return rows;
}

// The rows the table has, in its file's order, named as the file spells them.
QJsonArray JsonTableRows(const InventoryTable& table) {
    QJsonArray rows;
    for (int row : RowsInFileOrder(table))
        rows.append(
            QJsonObject{{"row", row}, {"name", QString::fromStdString(FileRowName(table, row))}});
    return rows;
}

// The report holds the classic flag, the profile word, the rows in file order, the tree's total
// count, the file-level warnings and then the per-row warnings. Compact writes all of it on a
// single line.
void PrintJson(const InventoryTable& table, const WarningTree& tree) {
    QJsonArray fileWarnings;
    for (const std::string& warning : table.FileWarnings)
        fileWarnings.append(QString::fromStdString(warning));
    const QJsonObject report{{"classic", table.Classic},
                             {"profile", QString::fromLatin1(ProfileWord(ProfileOf(table)))},
                             {"table_rows", JsonTableRows(table)},
                             {"count", tree.Count},
                             {"file_warnings", fileWarnings},
                             {"rows", JsonWarnedRows(table, tree)}};
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
}

// Reads a table, checks its layout and lists the warnings as the warnings toolbox would.
int Check(const QCommandLineParser& parser) {
    InventoryTable table;
    // LoadTableFile returns nonzero on failure, and that code becomes the command's exit code
    // unchanged.
    if (int code = LoadTableFile(ArgumentText(parser, 0), table)) return code;
    CheckLayout(table);
    WarningTree tree = FillWarningTree(table);
    if (parser.isSet("json")) {
        PrintJson(table, tree);
    } else if (tree.Count == 0) {
        std::printf("No warnings.\n");
    } else {
        std::printf("%s\n", tree.Caption.c_str());
        PrintNodes(tree.Nodes, 1);
    }
    // The exit code depends only on tree.Count, so it is the same with or without --json.
    return tree.Count > 0 ? ExitWarnings : ExitSuccess;
}

} // namespace

// The description is built once, on the first call, and returned by reference. MinArguments and
// MaxArguments of 1 allow exactly one FILE.
const CliCommand& CheckCommand() {
    static const CliCommand command{
        .Words = "check",
        .Synopsis = "FILE [--json]",
        .Summary = "Lists the layout warnings of a table (exit 1 when there are any).",
        .Example = "ornivale-cli check data/global/excel/Inventory.txt",
        .Options = {QCommandLineOption("json", "writes the warnings as one JSON object")},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Run = Check,
    };
    return command;
}
