#include <cstdio>
#include <string>

#include "cli/command.h"
#include "cli/table_files.h"
#include "engine/editing/layout_check.h"
#include "engine/document/parse.h"
#include "engine/tools/tools_fix_grid.h"

namespace {

const char* const FixGridUsage = "table fix-grid IN -o OUT [--cover] [--size COLSxROWS]";

struct FixGridArgs {
    std::string In, Out;
    bool Cover = false;
    bool Size = false;
    int Columns = 0, Rows = 0;
};

// "COLSxROWS" with both counts 0..16, as the fix-grid dialog's fields take them.
bool ParseSize(const std::string& text, int& columns, int& rows) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto c = StrictToInt(std::string_view(text).substr(0, x));
    auto r = StrictToInt(std::string_view(text).substr(x + 1));
    if (!c || !r || *c < 0 || *c > 16 || *r < 0 || *r > 16) return false;
    columns = *c;
    rows = *r;
    return true;
}

bool ParseArgs(const std::vector<std::string>& args, FixGridArgs& parsed) {
    std::vector<std::string> inOut;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--cover") {
            parsed.Cover = true;
        } else if (args[i] == "--size" && i + 1 < args.size()) {
            parsed.Size = ParseSize(args[++i], parsed.Columns, parsed.Rows);
            if (!parsed.Size) {
                std::fprintf(stderr, "usage: ornivale-cli %s (counts 0..16)\n", FixGridUsage);
                return false;
            }
        } else {
            inOut.push_back(args[i]);
        }
    }
    return ParseInOut(inOut, FixGridUsage, parsed.In, parsed.Out);
}

// The batch form of the fix-grid tool: the grid size of every class first, then the
// cover of every grid the layout check finds not covered.
int FixGrid(const std::vector<std::string>& args) {
    FixGridArgs parsed;
    if (!ParseArgs(args, parsed)) return 1;
    InventoryTable table;
    if (int code = LoadTableFile(parsed.In, table)) return code;
    if (parsed.Size) {
        SetClassGridSize(table, -1, parsed.Columns, parsed.Rows);
        std::printf("grid size %dx%d: every class\n", parsed.Columns, parsed.Rows);
    }
    if (parsed.Cover) {
        CheckLayout(table);
        for (int row : GridCoverRows(table))
            if (CoverGrid(table, row))
                std::printf("covered: %s\n", std::string(RowName(row)).c_str());
    }
    return SaveTableFile(parsed.Out, table);
}

const CliRegistration fixGrid({"table fix-grid", "IN -o OUT [--cover] [--size COLSxROWS]",
                               FixGrid});

} // namespace
