#pragma once

// Small helpers for tests that build Inventory.txt texts from the compiled-in tables.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/document/inventory_table.h"
#include "engine/document/table_reader.h"
#include "engine/settings/resources.h"

inline std::string ResourceText(std::string_view fileLikeName) {
    std::vector<uint8_t> bytes;
    LoadResourceStream(fileLikeName, bytes);
    return {bytes.begin(), bytes.end()};
}

// The lines of a CR LF text, without their line ends.
inline std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines, std::string_view end) {
    std::string text;
    for (const auto& line : lines)
        text += line + std::string(end);
    return text;
}

inline std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t end; (end = line.find('\t', start)) != std::string::npos; start = end + 1)
        cells.push_back(line.substr(start, end - start));
    cells.push_back(line.substr(start));
    return cells;
}

inline std::string JoinTabs(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i)
        line += (i ? "\t" : "") + cells[i];
    return line;
}

inline void ReadText(InventoryTable& table, const std::string& text) {
    ReadTable(table, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

inline InventoryTable ReadText(const std::string& text) {
    InventoryTable table;
    ReadText(table, text);
    return table;
}

// What a table holds apart from the file layout it came from, for comparing tables read
// from different texts.
inline auto ValuesOf(const InventoryTable& table) {
    return std::make_tuple(table.Classic, table.Rows, table.Clamps);
}

// The header and the first `rows` row lines of the compiled-in expansion table, without
// the separator line.
inline std::vector<std::string> ExpansionRowLines(int rows) {
    std::vector<std::string> lines = SplitCrLf(ResourceText("InventoryE.Txt"));
    lines.erase(lines.begin() + 1 + ClassicRowCount);
    lines.resize(size_t(rows) + 1);
    return lines;
}
