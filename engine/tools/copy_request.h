#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/document/inventory_table.h"
#include "engine/tools/tools_copy.h"

// The copy tool as a command asks for it: the words and numbers that choose what the
// "Copy inventories..." dialog chooses with its lists and fields.

// "other-resolution", "classes" or "all-classes", in the dialog's target order.
std::optional<CopyTarget> ParseCopyTarget(std::string_view text);

// "X,Y" with both offsets 0..255, as the dialog's offset fields take them.
std::optional<std::pair<int, int>> ParseCopyOffset(std::string_view text);

// Why the dialog would not offer a copy from row (one the table has) onto target, or empty
// when it would.
std::string CopyRefusal(const InventoryTable& table, int row, CopyTarget target);
