/*
 * Turns the table's file warnings, the per-row bits CheckLayout left and the reader's clamped
 * sizes into the tree the window shows, and maps a double-clicked node back to the choosers.
 * FillWarningTree puts file notes first, then one RowNode per warned row in GameRowOrder, then one
 * line per clamp. Count tallies each file note, each problem line, each overlapping part and each
 * clamp line. The nodes' row and part bytes are what FindNodeToReselect matches after a rebuild
 * and what WarningTarget turns into a ChooserState through PanelTarget.
 */
#include "engine/editing/warning_tree.h"

#include <cstdio>

#include "engine/editing/layout_check.h"
#include "engine/editing/selection.h"

namespace {

// Row and part are narrowed to signed bytes, so every row number and marker byte the tree uses
// must lie in -128 .. 127.
WarningNode Line(std::string text, int row, int part = 0, std::string explanation = "") {
    return {std::move(text), int8_t(row), int8_t(part), {}, std::move(explanation)};
}

std::string InvalidGridSizeText(const InventoryTable& table, int row) {
    const auto& m = table.Rows[row].Part(PartKind::main);
    // A row that is not a class row (k < 0) names the required size as 0x0.
    int k = ClassIndexOfRow(row);
    auto [columns, rows] = k >= 0 ? table.GridSizes[k] : std::pair<int32_t, int32_t>{0, 0};
    // snprintf cuts the sentence at the buffer's end rather than writing past it.
    char text[96];
    std::snprintf(text, sizeof text, "Invalid grid size (%dx%d). Must be %dx%d.", int(m.Width),
                  int(m.Height), int(columns), int(rows));
    return text;
}

WarningNode FileNote(const std::string& text) {
    return Line(text, FileNoteRowByte, 0,
                "The file does not look whole: a copy or a save may have stopped part-way. "
                "Compare it with the table it came from before saving over it.");
}

WarningNode ClampNode(const ClampedValue& clamp) {
    const std::string text = std::string(RowName(clamp.Row)) + ", " + ClampText(clamp);
    return Line(text, clamp.Row, clamp.Part,
                "Sizes are kept in one byte (0 to 255); the file held more or less. Save writes "
                "the value kept.");
}

// The "Overlaps." node carries row byte -1, and each child carries (r, p), so a double click on a
// child selects that part.
WarningNode OverlapsNode(const TableRow& row, int r, int& count) {
    WarningNode node = Line("Overlaps.", -1, 0,
                            "Parts of this panel cover each other, so a click may reach the "
                            "wrong one. Move the parts below apart.");
    // Overlap has no entry for part 0 (main): Overlap[p - 1] belongs to part p. Only the children
    // add to count, not the "Overlaps." node.
    for (int p = 1; p < PartCount; ++p)
        if (row.Overlap[p - 1]) {
            node.Children.push_back(Line(std::string(PartDisplayNames[p]), r, p,
                                         "This part covers another part of the panel. Double "
                                         "click to select it."));
            ++count;
        }
    return node;
}

// Names the edges that would cover the cells, or why a repair must leave the row alone.
std::string GridCoverExplanation(const InventoryTable& table, int r) {
    std::string text = "The \"grid\" rectangle is not columns x cell width by rows x cell "
                       "height, so items sit off the drawn cells. ";
    // When GridCoverProblem gives a reason, it is named in place of edges that must not be used.
    if (std::string problem = GridCoverProblem(table, r); !problem.empty())
        return text + "Fix grid leaves it as it is: " + problem + ".";
    // Otherwise the edges from CoverEdgesOf are named, so the user can type them in by hand.
    const GridCoverEdges edges = CoverEdgesOf(table, r);
    return text + "To cover them, set its Right to " + std::to_string(edges.Right) +
           " and its Bottom to " + std::to_string(edges.Bottom) + " (Fix grid... does).";
}

WarningNode RowNode(const InventoryTable& table, int r, int& count) {
    const TableRow& row = table.Rows[r];
    // RowNodeByte keeps row nodes apart from their own lines: row 0 gives -10 and row 3 gives -13,
    // below every other marker byte.
    WarningNode node = Line(std::string(RowName(r)), RowNodeByte(r), 0,
                            "This panel has the problems listed below it. Double click a line "
                            "to show the panel.");
    // The texts and explanations are built before the bit is tested, so GridCoverExplanation runs
    // even for rows without that warning.
    auto add = [&](WarningBit bit, std::string text, const std::string& explanation) {
        if (!HasWarning(row, bit)) return;
        node.Children.push_back(Line(std::move(text), r, 0, explanation));
        ++count;
    };
    add(WarningBit::NoGrid, "No grid.",
        "The panel's \"main\" part has 0 columns or 0 rows, so it holds no items. Give "
        "\"main\" a Width and a Height.");
    add(WarningBit::InvalidGridSize, InvalidGridSizeText(table, r),
        "A class's inventory must have one grid size at every resolution. Give \"main\" the "
        "size named here.");
    add(WarningBit::Unclickable, "Unclickable area.",
        "A part lies outside the panel's \"main\" rectangle, where the game cannot click it. "
        "Move it inside.");
    add(WarningBit::GridNotCovered, "Grid not covered.", GridCoverExplanation(table, r));
    // Overlaps always comes last among a row's lines, after the four single lines in the order
    // added above.
    if (HasWarning(row, WarningBit::Overlaps)) node.Children.push_back(OverlapsNode(row, r, count));
    return node;
}

// Walks depth first, testing a node before its children. path holds the indexes of the branch
// being walked and drops each one on backing out, so on success it is the full route to the first
// match in display order.
bool FindIn(const std::vector<WarningNode>& nodes, int rowByte, std::vector<int>& path) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        path.push_back(int(i));
        if (nodes[i].RowByte == rowByte || FindIn(nodes[i].Children, rowByte, path)) return true;
        path.pop_back();
    }
    return false;
}

// The choosers showing row's panel with part selected; a part out of range leaves the part.
std::optional<ChooserState> PanelTarget(const InventoryTable& table, int row, int part,
                                        const ChooserState& now) {
    // Rows the table lacks give no target.
    if (!HasRow(table, row)) return std::nullopt;
    ChooserState next = now;
    // The resolution follows the row, so the choosers may switch resolution as well as game.
    next.Resolution = IsLowResRow(row) ? 0 : 1;
    auto indexIn = [&](int game) { return PanelIndexOf(table, {game, next.Resolution}, row); };
    // A panel only one game shows (the bank page, the expansion's panels) switches the game.
    if (!indexIn(next.Game)) next.Game = 1 - next.Game;
    auto index = indexIn(next.Game);
    // A row that neither game lists at this resolution gives no target.
    if (!index) return std::nullopt;
    next.Panel = *index;
    // A part out of range, such as the -1 that WarningTarget passes for part byte 0, keeps the
    // part now chosen.
    if (part >= 0 && part < PartCount) next.Part = part;
    return next;
}

} // namespace

std::string ClampText(const ClampedValue& clamp) {
    // clamp.Part indexes PartDisplayNames, so it must lie below PartCount.
    return std::string(PartDisplayNames[clamp.Part]) + (clamp.Height ? " Height " : " Width ") +
           std::to_string(clamp.Read) + " read as " + std::to_string(clamp.Kept) + ".";
}

WarningTree FillWarningTree(const InventoryTable& table) {
    WarningTree tree;
    for (const std::string& warning : table.FileWarnings) {
        tree.Nodes.push_back(FileNote(warning));
        ++tree.Count;
    }
    // Only rows the table has and RowWarned marks get a node; a row node adds its lines to Count
    // through RowNode.
    for (int r : GameRowOrder)
        if (HasRow(table, r) && table.RowWarned[size_t(r)])
            tree.Nodes.push_back(RowNode(table, r, tree.Count));
    for (const ClampedValue& clamp : table.Clamps) {
        tree.Nodes.push_back(ClampNode(clamp));
        ++tree.Count;
    }
    // Count 3 gives "Warnings (3)"; a tree with nothing counted gets the bare caption.
    tree.Caption = tree.Count > 0 ? "Warnings (" + std::to_string(tree.Count) + ")" : "Warnings";
    return tree;
}

std::optional<std::vector<int>> FindNodeToReselect(const WarningTree& tree, int rowByte) {
    std::vector<int> path;
    // A failed search pops every index it pushed, so path is only returned on a match.
    if (FindIn(tree.Nodes, rowByte, path)) return path;
    return std::nullopt;
}

std::optional<ChooserState> WarningTarget(const InventoryTable& table, int rowByte, int partByte,
                                          const ChooserState& now) {
    // Difference lines subtract the base (row byte 69 gives row 5), and their part byte goes
    // through unchanged, so 0 selects main and -1 keeps the part.
    if (rowByte >= DifferenceRowBase)
        return PanelTarget(table, rowByte - DifferenceRowBase, partByte, now);
    // On warning lines, part byte 0 becomes -1 and keeps the chosen part, while a byte from 1 up
    // selects that part.
    if (partByte < 0 || partByte >= PartCount) return std::nullopt;
    return PanelTarget(table, rowByte, partByte > 0 ? partByte : -1, now);
}
