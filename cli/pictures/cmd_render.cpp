/*
 * Draws the editor's preview for one table row and writes it as a PNG, shaped by the options.
 * ReadRequest turns the options into a RenderRequest before the engine starts. Render then loads
 * the table, applies layers and hiding options, selects the row and part, sets the layout mode and
 * the orb state, and draws. It then replays the clicks and draws the overlay for the selected
 * part. With --surface the panel surface layer is written with its key colour instead of the
 * composed preview.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cli/common/command_line.h"
#include "cli/common/output_file.h"
#include "cli/common/row_option.h"
#include "cli/picture_usage.h"
#include "cli/pictures/command_engine.h"
#include "cli/pictures/picture_commands.h"
#include "engine/core/editor_core.h"
#include "engine/document/parse.h"
#include "engine/editing/selection.h"
#include "qtglue/bitmap_image.h"
#include "qtglue/picture_file.h"

namespace {

struct RenderRequest {
    std::optional<LayoutMode> Mode; // by default the expansion view at the row's resolution
    std::vector<std::string> Layers = {"border", "panel", "bar"};
    int Part = static_cast<int>(PartKind::grid); // the part the grid layer highlights
    std::vector<std::string> Options;
    // Orb stays empty unless --orb is given, and then the engine's orb state is not touched.
    std::optional<std::vector<std::string>> Orb;
    // Clicks are replayed in command-line order, after the first draw.
    std::vector<std::pair<int, int>> Clicks;
};

// Empty pieces are kept: "a,,b" gives three items with an empty middle one, and an empty text
// gives one empty item.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

// The layer switches by name; further layers (the grid) join this list.
bool ApplyLayers(EditorCore& main, const std::vector<std::string>& layers) {
    // Layers are only switched on, so a layer not named keeps the state the engine started with.
    // Any unknown name fails the whole list, including an empty piece such as the one after
    // "border,".
    for (const std::string& layer : layers) {
        if (layer == "border")
            main.SetBorderLayer(true);
        else if (layer == "panel")
            main.SetPanelLayer(true);
        else if (layer == "bar")
            main.SetBarLayer(true);
        else if (layer == "grid")
            main.SetGridLayer(true);
        else
            return false;
    }
    return true;
}

// Applies the hiding options; returns false for an unknown one. bothBorder tells whether
// "both-border" was given.
bool ApplyOptions(EditorCore& main, const std::vector<std::string>& options, bool& bothBorder) {
    // Empty pieces are skipped here, so "hide-tabs," is accepted.
    bothBorder = false;
    for (const std::string& option : options) {
        if (option == "both-border")
            bothBorder = true;
        else if (option == "hide-buttons")
            main.SetHideButtons(true);
        else if (option == "hide-items")
            main.SetHideItemBackgrounds(true);
        else if (option == "hide-tabs")
            main.SetHideTabs(true);
        else if (!option.empty())
            return false;
    }
    return true;
}

// "poisoned", "unused" and one level number, in any order.
bool ApplyOrb(EditorCore& main, const std::vector<std::string>& items) {
    bool poisoned = false;
    bool unused = false;
    std::optional<int> level;
    for (const std::string& item : items) {
        if (item == "poisoned")
            poisoned = true;
        else if (item == "unused")
            unused = true;
        else if (auto n = StrictToIntIn(item, 0, std::numeric_limits<int32_t>::max()); n && !level)
            level = n;
        else if (!item.empty())
            return false;
    }
    // Without a number the level is the engine's OrbGap().
    main.SetOrbState(poisoned, unused, level.value_or(main.OrbGap()));
    return true;
}

// The request the options spell; an empty text, or what is wrong with them.
QString ReadRequest(const QCommandLineParser& parser, RenderRequest& request) {
    // The first bad option returns its message and leaves the request partly filled.
    if (parser.isSet("mode")) {
        request.Mode = LayoutModeOf(parser.value("mode"));
        if (!request.Mode) return "unknown mode '" + parser.value("mode") + "'";
    }
    if (parser.isSet("layers")) {
        std::string layers = OptionText(parser, "layers");
        // An empty --layers means no layers. SplitCommas would otherwise return one empty name,
        // which ApplyLayers rejects.
        request.Layers = layers.empty() ? std::vector<std::string>{} : SplitCommas(layers);
    }
    if (parser.isSet("part")) {
        auto part = PartKindOf(OptionText(parser, "part"));
        if (!part) return "unknown part '" + parser.value("part") + "'";
        request.Part = *part;
    }
    if (parser.isSet("options")) request.Options = SplitCommas(OptionText(parser, "options"));
    if (parser.isSet("orb")) request.Orb = SplitCommas(OptionText(parser, "orb"));
    for (const QString& text : parser.values("click")) {
        auto click = StrictToIntPair(text.toStdString());
        if (!click) return "--click takes X,Y, e.g. --click 420,450";
        request.Clicks.push_back(*click);
    }
    return {};
}

void Click(EditorCore& main, int x, int y) {
    if (main.View().ShowGrid) {
        // With the part rectangles shown a click selects the part under it.
        main.MouseDown(x, y, PointerOptions{});
        main.MouseUp(x, y);
        return;
    }
    // Otherwise the click goes to the preview, which is drawn again after each click.
    main.ClickPreview(x, y);
    main.DrawPreview();
}

// Starts the engine as the editor does, applies the view, clicks and draws.
int Render(const QCommandLineParser& parser) {
    const CliCommand& self = RenderCommand();
    RenderRequest request;
    if (QString problem = ReadRequest(parser, request); !problem.isEmpty())
        return UsageError(self, problem);
    CommandEngine engine = StartEngine(parser);
    if (!engine.Core) return engine.Exit;
    EditorCore& main = *engine.Core;
    // The table is loaded before the row is looked up, because RowOfOption checks the row against
    // main.Table().
    if (int code = LoadCommandTable(main, parser)) return code;
    if (!ApplyLayers(main, request.Layers)) return UsageError(self, "unknown layer");
    bool bothBorder = false;
    if (!ApplyOptions(main, request.Options, bothBorder)) return UsageError(self, "unknown option");
    const auto row = RowOfOption(self, parser, "row", main.Table());
    if (!row) return ExitError;
    main.SelectRow(*row);
    main.SelectPart(PartAt(request.Part));
    // Without --mode the row decides: RowDefaultMode picks 640e for a low-resolution row and 800e
    // otherwise.
    const LayoutMode mode = request.Mode.value_or(RowDefaultMode(*row));
    // The mode's index holds both settings. The order 640c, 640e, 800c, 800e gives 0 to 3, so m <
    // 2 is low resolution and an even m is classic; 800e is 3, which is high resolution and not
    // classic.
    int m = static_cast<int>(mode);
    main.HoldPages(true);
    main.SetLowRes(m < 2);
    main.SetClassic(m % 2 == 0);
    main.SetBorderMode(bothBorder ? BorderChoice::Both : BorderChoice::BesidePanel);
    main.HoldPages(false);
    // The orb is set after the layout settings and before the first draw.
    if (request.Orb && !ApplyOrb(main, *request.Orb)) return UsageError(self, "bad --orb");
    main.DrawPreview();
    for (auto [x, y] : request.Clicks)
        Click(main, x, y);
    // The overlay is drawn last, for the part selected at that point; clicks on the grid may have
    // changed it from --part.
    main.DrawOverlay(main.SelectedPart());
    // --surface writes only the panel surface layer, keyed with PanelKeyColor; otherwise the
    // composed preview is written as ARGB32.
    QImage image = parser.isSet("surface")
                       ? KeyedImageOfBitmap(main.Layers().PanelSurface, PanelKeyColor)
                       : ImageViewOfBitmap(main.ComposePreview(), QImage::Format_ARGB32);
    const std::string out = OptionText(parser, "o");
    return ReportWrite(out, WritePictureFile(out, image, "PNG"));
}

} // namespace

const CliCommand& RenderCommand() {
    static const CliCommand command = Runnable(RenderUsage(), Render);
    return command;
}
