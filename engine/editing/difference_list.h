#pragma once

#include <string>

#include "engine/document/table_diff.h"
#include "engine/editing/warning_tree.h"

// The "Differences" node of the warnings list: a line for each cell that differs and each
// row on one side only, worded as `table diff` words them (A the open table, B the compared
// one). A double click on a cell's line leads to its row's panel and the part of its
// column; comparedName names the compared file in the node's text.
WarningNode DifferencesNode(const TableDifferences& differences, const std::string& comparedName);
