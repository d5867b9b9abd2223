/*
 * Repaints a panel's grid art after the inventory table has changed. The table named by
 * --old-table gives the grid the art was drawn for, and the current table gives the grid it should
 * show. Options are parsed first, then the old table is loaded and the panel shown with its art in
 * the game palette. A GridRepaint plan joins both grids, the chosen cell and a fill rectangle, and
 * RepaintGrid applies it to the art before it is written as sprite bytes.
 */
#include "cli/common/command_line.h"
#include "cli/common/output_file.h"
#include "cli/common/table_files.h"
#include "cli/picture_usage.h"
#include "cli/pictures/panel_command.h"
#include "cli/pictures/picture_commands.h"
#include "engine/core/editor_core.h"
#include "engine/document/parse.h"
#include "engine/document/row_names.h"
#include "engine/panel_art/draw_grid.h"

namespace {

// "X,Y,W,H" by the strict number rule.
std::optional<PixelBounds> ParseFill(const std::string& text) {
    // Each comma-separated piece must be a strict integer within plus or minus 2^24; the first bad
    // piece stops the parse. W and H become the right and bottom edges, so 45,81,29,232 gives
    // 45,81 to 74,313.
    std::vector<int32_t> numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // When no comma is left, comma - start is huge and substr takes the rest of the text.
        const auto number = StrictToIntIn(text.substr(start, comma - start), -(1 << 24), 1 << 24);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Three or five numbers parse piece by piece but are refused here.
    if (numbers.size() != 4) return std::nullopt;
    return PixelBounds{numbers[0], numbers[1], numbers[0] + numbers[2], numbers[1] + numbers[3]};
}

struct GridChoices {
    // Cell stays 0,0 without --cell. Fill stays empty without --fill, and DrawGrid then uses
    // DefaultFill.
    std::pair<int32_t, int32_t> Cell{0, 0};
    std::optional<PixelBounds> Fill;
};

// --cell and --fill; an empty text, or what is wrong with them.
QString ReadChoices(const QCommandLineParser& parser, GridChoices& choices) {
    if (parser.isSet("cell")) {
        const auto cell = StrictToIntPair(OptionText(parser, "cell"));
        if (!cell) return "--cell takes COL,ROW, e.g. --cell 2,3";
        choices.Cell = *cell;
    }
    // The assignment inside the condition stores the parsed fill and tests it in one step.
    if (parser.isSet("fill") && !(choices.Fill = ParseFill(OptionText(parser, "fill"))))
        return "--fill takes X,Y,W,H in panel-picture pixels, e.g. --fill 45,81,29,232";
    return {};
}

// Repaint the grid the art was drawn for (the old table's) for the table as it is now.
int DrawGrid(const QCommandLineParser& parser) {
    const CliCommand& self = PanelDrawGridCommand();
    GridChoices choices;
    if (QString problem = ReadChoices(parser, choices); !problem.isEmpty())
        return UsageError(self, problem);
    const std::string oldFile = OptionText(parser, "old-table");
    InventoryTable old;
    if (int code = LoadTableFile(oldFile, old)) return code;
    PanelCommandState state;
    if (int code = ShowPanel(self, parser, state)) return code;
    const EditorCore& main = *state.Engine.Core;
    if (int code = LoadShownArt(state, main.GamePalette())) return code;
    // The shown row's index reads both the old and the current table.
    const std::size_t row = std::size_t(state.Row);
    if (!old.Rows[row].Used)
        return CliFail(oldFile, "the table has no row " + FileRowName(main.Table(), state.Row),
                       ExitRefused);
    const PanelLayout& layout = state.Art.Layout;
    GridRepaint plan{GridInPanel(old.Rows[row], layout),
                     GridInPanel(main.Table().Rows[row], layout),
                     choices.Cell.first,
                     choices.Cell.second,
                     {}};
    // Without --fill the fill is derived from the old grid and the panel's size.
    plan.Fill = choices.Fill.value_or(DefaultFill(plan.Old, layout.Width, layout.Height));
    const std::string refusal = GridRepaintRefusal(plan, layout.Width, layout.Height);
    // When either grid has no cells, the refusal is a plain failure with ExitRefused. Any other
    // refusal is reported as a usage problem with the options.
    if (!plan.Old.HasCells() || !plan.New.HasCells()) return CliFail("", refusal, ExitRefused);
    if (!refusal.empty()) return UsageError(self, QString::fromStdString(refusal));
    return WriteOutputFile(OptionText(parser, "o"),
                           state.Art.SpriteBytes(RepaintGrid(state.Art.Picture, plan)));
}

} // namespace

const CliCommand& PanelDrawGridCommand() {
    static const CliCommand command = Runnable(PanelDrawGridUsage(), DrawGrid);
    return command;
}
