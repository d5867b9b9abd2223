/*
 * Implements the render command, which drives the editor's engine without a window and writes one
 * PNG of its preview. ParseRequest turns the flags into a RenderRequest. Render then starts
 * TPage_Main (program dir, settings, preview reload, table), applies layers and hiding options,
 * selects the row and part, and sets the layout mode while pages are held. After that it applies
 * the orb, draws, replays the clicks, and draws the overlay before composing the screen or taking
 * the panel surface. Any prompt the engine raises goes to stderr.
 */
#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/table_files.h"
#include "engine/editing/selection.h"
#include "engine/preview/page_main.h"

namespace {

const char* const RenderUsage =
    "[--home DIR] [--table FILE] --row R [--mode 640c|640e|800c|800e] "
    "[--layers border,panel,bar,grid] [--part P] [--options "
    "both-border,hide-buttons,hide-items,hide-tabs] "
    "[--orb poisoned,unused,LEVEL] [--click X,Y]... [--surface] -o OUT.png";

// The defaults are the border, panel and bar layers with the grid part highlighted. Row -1 and an
// empty Out mark the two required flags as not yet given.
struct RenderRequest {
    std::string Home;
    std::string Table;
    int Row = -1;
    std::optional<std::string> Mode;
    std::vector<std::string> Layers = {"border", "panel", "bar"};
    int Part = static_cast<int>(PartKind::grid); // the part the grid layer highlights
    std::vector<std::string> Options;
    std::optional<std::vector<std::string>> Orb;
    std::vector<std::pair<int, int>> Clicks;
    bool Surface = false;
    std::string Out;
};

// Boxes the engine would show go to stderr and are answered as dismissed.
class StderrPrompt : public IPrompt {
public:
    PromptButton Show(const PromptRequest& request) override {
        std::fprintf(stderr, "ornivale-cli: %s: %s\n", request.Title.c_str(), request.Text.c_str());
        // Only a box whose buttons are Ok alone is answered Ok; every other button set is answered
        // Cancel.
        return request.Buttons == PromptButtons::Ok ? PromptButton::Ok : PromptButton::Cancel;
    }
};

// Splits at every comma and keeps empty pieces: "a,,b" gives three items, and "" gives one empty
// item.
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

// Accepts an optional leading minus and at least one digit, nine characters at most, which keeps
// atoi within the int range. "-", "+5" and "1.5" are refused.
std::optional<int> ParseWhole(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    return std::atoi(text.c_str());
}

// A click needs exactly two whole numbers: "10,20" works, but "10" and "10,20,30" do not.
bool ParseClick(const std::string& text, RenderRequest& request) {
    auto parts = SplitCommas(text);
    if (parts.size() != 2) return false;
    auto x = ParseWhole(parts[0]);
    auto y = ParseWhole(parts[1]);
    if (!x || !y) return false;
    request.Clicks.emplace_back(*x, *y);
    return true;
}

// Fills request from the arguments; false on anything it does not understand.
bool ParseRequest(const std::vector<std::string>& args, RenderRequest& request) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--surface") {
            request.Surface = true;
            continue;
        }
        // Every flag except --surface takes the next argument as its value, even one that starts
        // with "-". A flag in last position with no value fails the parse.
        if (i + 1 >= args.size()) return false;
        const std::string& value = args[++i];
        if (flag == "--home")
            request.Home = value;
        else if (flag == "--table")
            request.Table = value;
        else if (flag == "--row") {
            auto row = ParseWhole(value);
            // --row must lie in 0..RowCount-1, so ModeOf and SelectRow only ever see a row in that
            // range.
            if (!row || *row < 0 || *row >= RowCount) return false;
            request.Row = *row;
        } else if (flag == "--mode")
            request.Mode = value;
        else if (flag == "--layers")
            request.Layers = value.empty() ? std::vector<std::string>{} : SplitCommas(value);
        else if (flag == "--part") {
            auto part = PartKindOf(value);
            if (!part) return false;
            request.Part = *part;
        } else if (flag == "--options")
            request.Options = SplitCommas(value);
        else if (flag == "--orb")
            request.Orb = SplitCommas(value);
        else if (flag == "--click") {
            if (!ParseClick(value, request)) return false;
        } else if (flag == "-o")
            request.Out = value;
        else
            return false;
    }
    // --row and -o are the only required flags; every other field keeps its default.
    return request.Row >= 0 && !request.Out.empty();
}

std::optional<LayoutMode> ModeOf(const RenderRequest& request) {
    // Without --mode, rows 16 and above default to 800e, and lower rows to 640e.
    std::string mode = request.Mode.value_or(request.Row >= 16 ? "800e" : "640e");
    if (mode == "640c") return LayoutMode::m640c;
    if (mode == "640e") return LayoutMode::m640e;
    if (mode == "800c") return LayoutMode::m800c;
    if (mode == "800e") return LayoutMode::m800e;
    return std::nullopt;
}

// The layer switches by name; further layers (the grid) join this list.
bool ApplyLayers(TPage_Main& main, const std::vector<std::string>& layers) {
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
bool ApplyOptions(TPage_Main& main, const std::vector<std::string>& options, bool& bothBorder) {
    // Empty items are skipped, so a trailing comma such as "hide-tabs," is accepted.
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
bool ApplyOrb(TPage_Main& main, const std::vector<std::string>& items) {
    bool poisoned = false;
    bool unused = false;
    std::optional<int> level;
    // Only the first non-negative number becomes the level. A second number or a negative one
    // reaches the last branch as a nonempty item and fails, so "poisoned,3" gives level 3 while
    // "3,4" is refused.
    for (const std::string& item : items) {
        if (item == "poisoned")
            poisoned = true;
        else if (item == "unused")
            unused = true;
        else if (auto n = ParseWhole(item); n && *n >= 0 && !level)
            level = n;
        else if (!item.empty())
            return false;
    }
    // Without a number, the level passed is main.OrbGap().
    main.SetOrbState(poisoned, unused, level.value_or(main.OrbGap()));
    return true;
}

std::string HomeOf(const RenderRequest& request) {
    if (!request.Home.empty()) return request.Home;
    // An ORNIVALE_HOME that is set but empty counts as unset, and the executable's directory is
    // used instead.
    if (const char* env = std::getenv("ORNIVALE_HOME"); env && *env) return env;
    return QCoreApplication::applicationDirPath().toStdString();
}

// Installed as the preview's picture decoder: Qt reads the file, converts it to ARGB32 and copies
// it line by line into pixels. It returns false when Qt cannot read the file.
bool DecodeWithQt(const std::string& path, Bitmap32& pixels) {
    QImage image(QString::fromStdString(path));
    if (image.isNull()) return false;
    image = image.convertToFormat(QImage::Format_ARGB32);
    pixels.SetSize(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        auto line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        std::copy(line, line + image.width(), pixels.Line(y));
    }
    return true;
}

// The panel surface alone: untouched pixels transparent, painted ones opaque.
QImage SurfaceImage(const Bitmap32& surface) {
    QImage image(surface.Width(), surface.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        auto out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        const uint32_t* in = surface.Line(y);
        // Pixels equal to PanelKeyColor become fully transparent, and every other pixel gets alpha
        // 255 whatever its top byte held.
        for (int x = 0; x < surface.Width(); ++x)
            out[x] = in[x] == PanelKeyColor ? 0u : in[x] | 0xFF000000u;
    }
    return image;
}

// Copies the composed screen line by line, with each 32-bit value, alpha included, kept as it is.
QImage ScreenImage(const Bitmap32& screen) {
    QImage image(screen.Width(), screen.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < screen.Height(); ++y)
        std::copy(screen.Line(y), screen.Line(y) + screen.Width(),
                  reinterpret_cast<uint32_t*>(image.scanLine(y)));
    return image;
}

int LoadDocument(TPage_Main& main, const RenderRequest& request) {
    // A --table file is loaded straight into main.Table. Without one, LoadTable("") is used, and a
    // false result becomes exit code 1.
    if (!request.Table.empty()) return LoadTableFile(request.Table, main.Table);
    return main.LoadTable("") ? 0 : 1;
}

// Usage errors print the problem and the full usage line to stderr and exit with 2.
int UsageError(const std::string& problem) {
    std::fprintf(stderr, "ornivale-cli: render: %s\nusage: ornivale-cli render %s\n",
                 problem.c_str(), RenderUsage);
    return 2;
}

// Starts the engine as the editor does, applies the view, clicks and draws.
int Render(const std::vector<std::string>& args) {
    RenderRequest request;
    if (!ParseRequest(args, request)) return UsageError("bad or missing arguments");
    auto mode = ModeOf(request);
    // ModeOf fails only when --mode was given, because the default words always match, so
    // request.Mode holds a value here.
    if (!mode) return UsageError("unknown mode '" + *request.Mode + "'");
    StderrPrompt prompt;
    TPage_Main main(prompt);
    // The Qt decoder is installed before the settings are opened and the preview is reloaded.
    main.Preview.DecodePicture = DecodeWithQt;
    main.SetProgramDir(HomeOf(request));
    main.OpenSettings(true);
    main.ReloadPreview(true);
    if (int code = LoadDocument(main, request)) return code;
    if (!ApplyLayers(main, request.Layers)) return UsageError("unknown layer");
    bool bothBorder = false;
    if (!ApplyOptions(main, request.Options, bothBorder)) return UsageError("unknown option");
    main.SelectRow(request.Row);
    main.SelectedPart = request.Part;
    // The mode's integer value is read as two switches: a value below 2 sets low resolution, and
    // an even value sets classic.
    int m = static_cast<int>(*mode);
    main.HoldPages(true);
    main.SetLowRes(m < 2);
    main.SetClassic(m % 2 == 0);
    main.SetBorderMode(bothBorder ? BorderChoice::Both : BorderChoice::BesidePanel);
    main.HoldPages(false);
    // The orb is applied after the mode and row are set and page holding has ended, and before the
    // first draw.
    if (request.Orb && !ApplyOrb(main, *request.Orb)) return UsageError("bad --orb");
    main.DrawPreview();
    for (auto [x, y] : request.Clicks) {
        // ShowGrid decides how each click is handled. With it, a press and release go through
        // MouseDown and MouseUp with no redraw here. Without it, ClickPreview handles the click
        // and the preview is redrawn after each one.
        if (main.View.ShowGrid) {
            // With the part rectangles shown a click selects the part under it.
            main.MouseDown(x, y, PointerOptions{});
            main.MouseUp(x, y);
            continue;
        }
        main.ClickPreview(x, y);
        main.DrawPreview();
    }
    // The overlay is drawn last, for the part selected after all clicks, so clicks that change the
    // selection show in the output.
    main.DrawOverlay(main.SelectedPart);
    // --surface writes the panel surface alone, and ComposePreview is then never called.
    QImage image = request.Surface ? SurfaceImage(main.Preview.PanelSurface)
                                   : ScreenImage(main.ComposePreview());
    if (!image.save(QString::fromStdString(request.Out), "PNG"))
        return CliFail(request.Out, "cannot write the picture");
    return 0;
}

// Registers the command under the word render at static initialisation.
CliRegistration registration({"render", RenderUsage, Render});

} // namespace
