#include <cstdio>
#include <string>

#include "cli/command.h"
#include "cli/json_text.h"
#include "cli/table_files.h"
#include "engine/editing/layout_check.h"
#include "engine/editing/warning_tree.h"

namespace {

// Exit codes of check: 0 clean, 1 warnings, then the reader's own.
constexpr int ExitClean = 0;
constexpr int ExitWarned = 1;

void PrintNodes(const std::vector<WarningNode>& nodes, int depth) {
    for (const auto& node : nodes) {
        std::printf("%*s%s\n", depth * 2, "", node.Text.c_str());
        PrintNodes(node.Children, depth + 1);
    }
}

std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + JsonString(items[i]);
    return out + "]";
}

std::string JsonRow(const WarningNode& rowNode) {
    std::vector<std::string> warnings, overlaps;
    for (const auto& line : rowNode.Children) {
        warnings.push_back(line.Text);
        for (const auto& part : line.Children)
            overlaps.push_back(part.Text);
    }
    int row = -rowNode.RowByte - 10;
    return "{\"row\": " + std::to_string(row) + ", \"name\": " + JsonString(rowNode.Text) +
           ", \"warnings\": " + JsonList(warnings) + ", \"overlaps\": " + JsonList(overlaps) + "}";
}

void PrintJson(const InventoryTable& table, const WarningTree& tree) {
    std::string rows;
    for (size_t i = 0; i < tree.Nodes.size(); ++i)
        rows += (i ? ", " : "") + JsonRow(tree.Nodes[i]);
    std::printf("{\"classic\": %s, \"count\": %d, \"rows\": [%s]}\n",
                table.Classic ? "true" : "false", tree.Count, rows.c_str());
}

// Reads a table, checks its layout and lists the warnings as the warnings toolbox would.
int Check(const std::vector<std::string>& args) {
    bool json = args.size() == 2 && args[1] == "--json";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !json)) {
        std::fprintf(stderr, "usage: ornivale-cli check FILE [--json]\n");
        return ExitRejectedTable;
    }
    InventoryTable table;
    // A file that cannot be read at all is reported like one the reader rejects, so that
    // exit 1 always means "warnings".
    if (int code = LoadTableFile(args[0], table)) return code == 1 ? ExitRejectedTable : code;
    CheckLayout(table);
    WarningTree tree = FillWarningTree(table);
    if (json) {
        PrintJson(table, tree);
    } else {
        std::printf("%s\n", tree.Caption.c_str());
        PrintNodes(tree.Nodes, 1);
    }
    return tree.Count > 0 ? ExitWarned : ExitClean;
}

const CliRegistration check({"check", "FILE [--json]", Check});

} // namespace
