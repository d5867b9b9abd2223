#pragma once

// Small helpers for tests that build Inventory.txt texts from the compiled-in tables.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/document/inventory_table.h"
#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"
#include "engine/settings/resources.h"

// What saving the table would write, as text.
inline std::string ComposedText(const InventoryTable& table) {
    const std::vector<uint8_t> bytes = ComposeTable(table);
    return {bytes.begin(), bytes.end()};
}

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

// A Diablo II: Resurrected table made from the expansion table's lines, by name: per
// resolution the classes, merchant, trade, bank and transmogrify rows, the separator, big
// bank, hireling, Druid, Assassin and, with warlock, the Warlock (a copy of the Amazon's
// line). No guild vault or trophy case rows, unless vaultAt800 puts them in the 800x600
// half, as tables derived from both sets do.
inline std::vector<std::string> ResurrectedLines(bool warlock, bool vaultAt800 = false) {
    const std::vector<std::string> game = SplitCrLf(ResourceText("InventoryE.Txt"));
    auto line = [&](std::string_view name) {
        for (const auto& candidate : game)
            if (SplitTabs(candidate)[0] == name) return candidate;
        return std::string();
    };
    auto renamed = [](std::string text, std::string_view name) {
        return std::string(name) + text.substr(text.find('\t'));
    };
    std::vector<std::string> lines = {game[0]};
    for (const char* name :
         {"Amazon", "Sorceress", "Necromancer", "Paladin", "Barbarian", "Monster", "Trade Page 1",
          "Trade Page 2", "Bank Page 1", "Transmogrify Box Page 1", "Expansion", "Big Bank Page 1",
          "Hireling", "Druid", "Assassin"})
        lines.push_back(line(name));
    if (warlock) lines.push_back(renamed(line("Amazon"), "Warlock"));
    for (const char* name :
         {"Amazon2", "Sorceress2", "Necromancer2", "Paladin2", "Barbarian2", "Monster2",
          "Trade Page 1-2", "Trade Page 2-2", "Bank Page2", "Transmogrify Box2"})
        lines.push_back(line(name));
    if (vaultAt800) {
        lines.push_back(line("Guild Vault Page2"));
        lines.push_back(line("Trophy Case Page2"));
    }
    for (const char* name : {"Big Bank Page2", "Hireling2", "Druid2", "Assassin2"})
        lines.push_back(line(name));
    if (warlock) lines.push_back(renamed(line("Amazon2"), "Warlock2"));
    return lines;
}
