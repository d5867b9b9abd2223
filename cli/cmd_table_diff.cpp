/*
 * Implements "table diff". Both tables are loaded and DiffTables compares them. The result is
 * printed either as plain lines or, with --json, as one compact JSON object. Text output lists the
 * differing cells first, then the rows found only in A, then those found only in B. The exit code
 * carries the verdict: ExitSuccess when the tables agree and ExitDifferent otherwise. A load
 * failure returns its own code before any comparison.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/common/table_files.h"
#include "engine/document/table_diff.h"

namespace {

void PrintText(const TableDifferences& differences) {
    for (const auto& cell : differences.Cells)
        std::printf("%s\n", DifferenceLine(cell).c_str());
    for (const auto& row : differences.OnlyInA)
        std::printf("%s\n", OnlyInLine('A', row).c_str());
    for (const auto& row : differences.OnlyInB)
        std::printf("%s\n", OnlyInLine('B', row).c_str());
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QJsonArray JsonNames(const std::vector<std::string>& names) {
    QJsonArray array;
    for (const auto& name : names)
        array.append(Text(name));
    return array;
}

void PrintJson(const TableDifferences& differences) {
    QJsonArray cells;
    for (const auto& cell : differences.Cells)
        cells.append(QJsonObject{{"row", Text(cell.Row)},
                                 {"column", Text(cell.Column)},
                                 {"a", Text(cell.A)},
                                 {"b", Text(cell.B)}});
    const QJsonObject report{{"same", differences.Same()},
                             {"cells", cells},
                             {"only_in_a", JsonNames(differences.OnlyInA)},
                             {"only_in_b", JsonNames(differences.OnlyInB)}};
    // Compact output keeps the whole report on a single stdout line, so a caller can read it as
    // one line.
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
}

// Reads two tables and lists the rows and cells in which they differ.
int Diff(const QCommandLineParser& parser) {
    InventoryTable a, b;
    if (int code = LoadTableFile(ArgumentText(parser, 0), a)) return code;
    // B is read only after A has loaded, so an unreadable A is reported alone and its code
    // returned.
    if (int code = LoadTableFile(ArgumentText(parser, 1), b)) return code;
    const TableDifferences differences = DiffTables(a, b);
    if (parser.isSet("json"))
        PrintJson(differences);
    else
        PrintText(differences);
    return differences.Same() ? ExitSuccess : ExitDifferent;
}

} // namespace

const CliCommand& TableDiffCommand() {
    static const CliCommand command{
        .Words = "table diff",
        .Synopsis = "A B [--json]",
        .Summary = "Lists the rows and cells in which two tables differ (exit 1 when any do).",
        .Example = "ornivale-cli table diff original/Inventory.txt Inventory.txt",
        .Options = {QCommandLineOption("json", "writes the differences as one JSON object")},
        .MinArguments = 2,
        .MaxArguments = 2,
        .Run = Diff,
    };
    return command;
}
