/*
 * Describes render: its words, synopsis, example and option list. It requires row and o and sets
 * no argument counts, so everything is named through options. Unlike the panel commands, it lists
 * --home, --row and --mode itself, with --table between them.
 */
#include "cli/common/picture_options.h"
#include "cli/common/row_option.h"
#include "cli/picture_usage.h"

// The options are listed directly, not through WithPanelViewOptions, so the row option carries
// render's own role text. The list keeps --table between --home and --row. --click is described as
// repeatable; --surface takes no value.
CliCommand RenderUsage() {
    return {
        .Words = "render",
        .Synopsis = "[--home DIR] [--table FILE] --row ROW [--mode 640c|640e|800c|800e] "
                    "[--layers border,panel,bar,grid] [--part P] [--options "
                    "both-border,hide-buttons,hide-items,hide-tabs] "
                    "[--orb poisoned,unused,LEVEL] [--click X,Y]... [--surface] -o OUT.png",
        .Summary = "Draws a panel as the preview shows it.",
        .Example = "ornivale-cli render --row Amazon2 --layers border,panel,grid -o amazon.png",
        .Options =
            {OutputOption("OUT.png", "the picture to write"), HomeFolderOption(),
             QCommandLineOption("table", "the table to draw instead of the configured one", "FILE"),
             RowOption("row", "the row whose panel is drawn"), ViewModeOption(),
             QCommandLineOption("layers", "the layers drawn (default border,panel,bar)", "LIST"),
             QCommandLineOption("part", "the part the grid layer highlights, by name or number",
                                "P"),
             QCommandLineOption("options", "both-border, hide-buttons, hide-items, hide-tabs",
                                "LIST"),
             QCommandLineOption("orb", "the orbs: poisoned, unused and a level", "LIST"),
             QCommandLineOption("click", "a click at X,Y before drawing (repeatable)", "X,Y"),
             QCommandLineOption("surface", "writes the panel surface alone, untouched pixels "
                                           "transparent")},
        .Required = {"row", "o"},
    };
}
