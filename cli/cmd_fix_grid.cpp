/*
 * Defines the table fix-grid command. It loads one table, optionally sets one grid size for every
 * class, optionally covers the grids the layout check flags, and then saves to the -o path. The
 * size is applied before the check runs, so the cover step sees the resized grids. A bad --size is
 * refused before the input file is read.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "cli/commands.h"
#include "cli/common/command_line.h"
#include "cli/common/table_files.h"
#include "engine/document/parse.h"
#include "engine/document/row_names.h"
#include "engine/editing/layout_check.h"
#include "engine/tools/tools_fix_grid.h"

namespace {

// The batch form of the fix-grid tool: the grid size of every class first, then the
// cover of every grid the layout check finds not covered.
int FixGrid(const QCommandLineParser& parser) {
    // Both counts 0..16, as the fix-grid dialog's fields take them.
    std::optional<std::pair<int32_t, int32_t>> size;
    if (parser.isSet("size")) {
        // The two counts are split at x or X. For example, "10x4" gives 10 columns and 4 rows,
        // while "17x4" is refused by the 0..16 range.
        size = StrictToIntPair(OptionText(parser, "size"), "xX", 0, 16);
        if (!size) return UsageError(TableFixGridCommand(), "--size takes COLSxROWS, counts 0..16");
    }
    InventoryTable table;
    if (int code = LoadTableFile(ArgumentText(parser, 0), table)) return code;
    if (size) {
        const auto [columns, rows] = *size;
        // The class argument -1 applies the size to every class, as the printed line reports.
        SetClassGridSize(table, -1, columns, rows);
        std::printf("grid size %dx%d: every class\n", columns, rows);
    }
    if (parser.isSet("cover")) {
        // The check runs on the table as it stands after any resize, before GridCoverRows chooses
        // the rows.
        CheckLayout(table);
        for (int row : GridCoverRows(table)) {
            // A row that cannot be covered but has a problem text is reported, and the CliFail
            // result is discarded so the command's outcome does not change. A row with no problem
            // text is passed over without output.
            if (CoverGrid(table, row))
                std::printf("covered: %s\n", FileRowName(table, row).c_str());
            else if (std::string problem = GridCoverProblem(table, row); !problem.empty())
                CliFail(FileRowName(table, row), problem + "; left as it is", ExitSuccess);
        }
    }
    // The table is saved even when neither option is given, so OUT then gets the input rewritten.
    // The save's code becomes the exit code.
    return SaveTableFile(OptionText(parser, "o"), table);
}

} // namespace

const CliCommand& TableFixGridCommand() {
    static const CliCommand command{
        .Words = "table fix-grid",
        .Synopsis = "IN -o OUT [--cover] [--size COLSxROWS]",
        .Summary = "Repairs the grids of a table: a grid size for every class, then covers.",
        .Example = "ornivale-cli table fix-grid Inventory.txt -o fixed.txt --size 10x4 --cover",
        .Options = {OutputOption("OUT", "the table to write"),
                    QCommandLineOption("cover",
                                       "fits every grid the layout check finds not covered"),
                    QCommandLineOption("size", "the grid size of every class, counts 0..16",
                                       "COLSxROWS")},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
        .Run = FixGrid,
    };
    return command;
}
