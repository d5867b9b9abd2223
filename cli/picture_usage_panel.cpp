/*
 * Describes the three panel commands. Each passes its own options through WithPanelViewOptions, so
 * each also lists --home, --row and --mode. Each requires both row and o. Build alone takes a
 * positional argument, exactly one painted picture; export and draw-grid name their inputs through
 * options.
 */
#include "cli/common/picture_options.h"
#include "cli/picture_usage.h"

// --table and --guides are optional. Per the descriptions, the table gives the grid the guides
// show, and the guides picture matches the panel picture's size.
CliCommand PanelExportUsage() {
    return {
        .Words = "panel export",
        .Synopsis = "--row ROW [--mode 640c|640e|800c|800e] [--home DIR] [--table FILE] "
                    "-o OUT.(png|bmp) [--guides GUIDES.png]",
        .Summary = "Writes a panel's art as one picture to paint on: every frame the layout "
                   "places, where the game puts it.",
        .Example = "ornivale-cli panel export --row Amazon2 -o panel.png --guides guides.png",
        .Options = WithPanelViewOptions(
            {OutputOption("OUT.(png|bmp)", "the panel picture, PNG or BMP by its extension"),
             QCommandLineOption("table", "the table whose grid the guides show", "FILE"),
             QCommandLineOption("guides",
                                "also writes the grid cells and slot frames in one colour on "
                                "transparent, the panel picture's size",
                                "GUIDES.png")}),
        .Required = {"row", "o"},
    };
}

// The palette falls back to "the configured one" here, not the compiled-in one. PaletteModeOption
// is added alone, since WithPanelViewOptions already adds the view --mode. WithPaletteModeOptions
// would add a second option named mode.
CliCommand PanelBuildUsage() {
    return {
        .Words = "panel build",
        .Synopsis = "IN.(png|bmp) --row ROW [--mode 640c|640e|800c|800e] [--home DIR] "
                    "-o OUT.dc6 [--palette FILE] [--palette-mode non-safe|act-safe|palette-safe]",
        .Summary = "Makes a panel's sprite from a painted panel picture: cut into the sprite's "
                   "own frames, colours matched into the palette, other frames kept.",
        .Example = "ornivale-cli panel build painted.png --row Amazon2 -o invchar6.dc6",
        .Options =
            WithPanelViewOptions({OutputOption("OUT.dc6", "the sprite to write"),
                                  PaletteFileOption("the configured one"), PaletteModeOption()}),
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"row", "o"},
    };
}

// Three options are required, old-table among them. --table, --cell and --fill are optional, with
// the defaults their descriptions give. --cell is read as COL,ROW counted from 0, and --fill as
// X,Y,W,H in panel-picture pixels.
CliCommand PanelDrawGridUsage() {
    return {
        .Words = "panel draw-grid",
        .Synopsis = "--row ROW [--mode 640c|640e|800c|800e] [--home DIR] --old-table FILE "
                    "[--table FILE] [--cell COL,ROW] [--fill X,Y,W,H] -o OUT.dc6",
        .Summary = "Repaints a panel's grid for a new table: one cell of the old grid repeated "
                   "over the new grid, the rest of the old grid filled.",
        .Example = "ornivale-cli panel draw-grid --row Amazon2 --old-table old.txt -o new.dc6",
        .Options = WithPanelViewOptions(
            {OutputOption("OUT.dc6", "the sprite to write"),
             QCommandLineOption("old-table", "the table the art was drawn for", "FILE"),
             QCommandLineOption("table", "the table with the new grid (default the configured one)",
                                "FILE"),
             QCommandLineOption("cell", "the old grid's cell to repeat, from 0 (default 0,0)",
                                "COL,ROW"),
             QCommandLineOption(
                 "fill",
                 "the rectangle, in panel-picture pixels, repeated over the old grid's "
                 "area outside the new one (default the strip a cell wide just left of "
                 "the old grid)",
                 "X,Y,W,H")}),
        .Required = {"row", "old-table", "o"},
    };
}
