/*
 * Implements dc6 info, dc6 export and dc6 import over raw argument lists, each registered at
 * static initialisation through a CliRegistration object. ParseArgs splits the arguments for all
 * three commands. Info prints a report of a loaded sprite, export writes every frame of every
 * direction as a PNG, and import builds a one-direction sprite from pictures, matching each pixel
 * to a palette colour. Both export and import load the palette before touching any sprite file or
 * picture. When --palette is absent, the map's operator[] passes an empty string to
 * LoadCliPalette.
 */
#include "cli/cli_palette.h"
#include "cli/command.h"
#include "cli/dc6_picture.h"
#include "cli/dc6_report.h"
#include "graphics/dc6_decoder.h"
#include "graphics/file_bytes.h"
#include "graphics/point.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

namespace {

const std::string InfoUsage = "FILE [--json]";
const std::string ExportUsage = "FILE -o DIR [--palette P]";
const std::string ImportUsage =
    "IN.png... -o OUT.dc6 [--palette P] [--mode non-safe|act-safe|palette-safe] "
    "[--offset X,Y]";

struct Dc6Args {
    std::vector<std::string> Inputs;
    // Only keys the caller lists as value options are ever stored here, and a repeated option
    // overwrites its earlier value.
    std::map<std::string, std::string> Options; // "-o", "--palette", "--mode", "--offset"
    bool Json = false;
};

// Splits args into inputs and the options a command accepts; prints the usage and
// returns false on anything else.
bool ParseArgs(const std::vector<std::string>& args, const std::string& command,
               const std::string& usage, std::vector<std::string> valueOptions, bool jsonFlag,
               Dc6Args& parsed) {
    // An option that takes a value consumes the next argument. In last position it has no value,
    // so it falls through and is reported as unexpected. A lone "-" is kept as an input.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool takesValue =
            std::find(valueOptions.begin(), valueOptions.end(), a) != valueOptions.end();
        if (takesValue && i + 1 < args.size())
            parsed.Options[a] = args[++i];
        else if (jsonFlag && a == "--json")
            parsed.Json = true;
        else if (!a.empty() && a[0] == '-' && a != "-") {
            CliFail("", "unexpected argument '" + a + "'; usage: " + command + " " + usage);
            return false;
        } else
            parsed.Inputs.push_back(a);
    }
    // Commands that accept -o require it and take any number of inputs; the others need exactly
    // one input. For example, "dc6 info a.dc6 b.dc6" fails here with the usage text.
    bool needsOut = std::find(valueOptions.begin(), valueOptions.end(), "-o") != valueOptions.end();
    if (parsed.Inputs.empty() || (needsOut && !parsed.Options.count("-o")) ||
        (!needsOut && parsed.Inputs.size() != 1)) {
        CliFail("", "usage: " + command + " " + usage);
        return false;
    }
    return true;
}

std::optional<TDC6_Decoder> LoadSprite(const std::string& file) {
    auto bytes = ReadFileBytes(file);
    // A file that cannot be read yields nullopt, so each caller can report it against the file
    // name.
    if (!bytes) return std::nullopt;
    TDC6_Decoder sprite;
    sprite.LoadFromStream(std::span<const uint8_t>(*bytes));
    return sprite;
}

int Info(const std::vector<std::string>& args) {
    Dc6Args parsed;
    // Info takes no value options but accepts --json. A usage error returns 2, while an unreadable
    // file returns whatever CliFail gives.
    if (!ParseArgs(args, "dc6 info", InfoUsage, {}, true, parsed)) return 2;
    auto sprite = LoadSprite(parsed.Inputs[0]);
    if (!sprite) return CliFail(parsed.Inputs[0], "cannot read file");
    std::string report = parsed.Json ? DC6ReportJson(*sprite) : DC6ReportText(*sprite);
    std::fwrite(report.data(), 1, report.size(), stdout);
    return 0;
}

int Export(const std::vector<std::string>& args) {
    Dc6Args parsed;
    if (!ParseArgs(args, "dc6 export", ExportUsage, {"-o", "--palette"}, false, parsed)) return 2;
    // ParseArgs only demands -o for export, so the rule of exactly one input is checked here.
    if (parsed.Inputs.size() != 1) return CliFail("", "usage: dc6 export " + ExportUsage, 2);
    const std::string& file = parsed.Inputs[0];
    TPalette palette;
    if (int code = LoadCliPalette(parsed.Options["--palette"], palette)) return code;
    auto sprite = LoadSprite(file);
    if (!sprite) return CliFail(file, "cannot read file");
    QDir dir(QString::fromStdString(parsed.Options["-o"]));
    if (!dir.mkpath(".")) return CliFail(parsed.Options["-o"], "cannot create directory");
    std::string stem = std::filesystem::path(file).stem().string();
    int result = 0;
    // Frames are named STEM_dD_fF.png. For example, frame 3 of direction 0 in invchar6.dc6 becomes
    // invchar6_d0_f3.png.
    for (uint32_t d = 0; d < sprite->Directions(); ++d)
        for (uint32_t f = 0; f < sprite->FramesPerDirection(); ++f) {
            std::string name = stem + "_d" + std::to_string(d) + "_f" + std::to_string(f) + ".png";
            QImage image = Dc6FramePicture(*sprite, int(d), int(f), palette);
            // An empty frame is reported and remembered in result, but the loop goes on. A failed
            // save returns at once, and frames already written stay on disk.
            if (image.isNull())
                result = CliFail(file, name + ": the frame is empty (0 pixels), not written");
            else if (!image.save(dir.filePath(QString::fromStdString(name)), "PNG"))
                return CliFail(dir.filePath(QString::fromStdString(name)).toStdString(),
                               "cannot write PNG");
        }
    return result;
}

// Only the three --mode words map to palette modes; any other text gives nullopt.
std::optional<TPaletteMode> ParseMode(const std::string& text) {
    if (text == "non-safe") return TPaletteMode::NonSafe;
    if (text == "act-safe") return TPaletteMode::ActSafe;
    if (text == "palette-safe") return TPaletteMode::PaletteSafe;
    return std::nullopt;
}

// Both numbers must use up all of their text, because from_chars has to stop exactly at the comma
// and at the end. "10,40" gives (10, 40), while "10,40x" and "10" are refused.
std::optional<TPoint> ParseOffset(const std::string& text) {
    auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    TPoint p;
    auto x = std::from_chars(text.data(), text.data() + comma, p.X);
    auto y = std::from_chars(text.data() + comma + 1, text.data() + text.size(), p.Y);
    if (x.ec != std::errc() || x.ptr != text.data() + comma || y.ec != std::errc() ||
        y.ptr != text.data() + text.size())
        return std::nullopt;
    return p;
}

// One frame from a picture: alpha below 128 is index 0 (transparent), every other pixel
// the nearest palette colour within the mode's range.
std::optional<TByteMap> ReadFramePicture(const std::string& file, const TPalette& palette,
                                         int limit, std::string& problem) {
    QImageReader reader(QString::fromStdString(file));
    // The size from the header is checked before decoding, so an oversized picture is refused
    // without reading its pixels. The check is repeated after decoding because reader.size() is
    // invalid when the format cannot report a size up front.
    QSize size = reader.size();
    if (size.width() > int(DC6_MaxCount) || size.height() > int(DC6_MaxCount)) {
        problem = "picture is larger than 256 x 256, the largest DC6 frame";
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        problem = "cannot read picture: " + reader.errorString().toStdString();
        return std::nullopt;
    }
    if (image.width() > int(DC6_MaxCount) || image.height() > int(DC6_MaxCount)) {
        problem = "picture is larger than 256 x 256, the largest DC6 frame";
        return std::nullopt;
    }
    // After converting to ARGB32, every scan line can be read as QRgb values whatever the file's
    // own format is.
    image = image.convertToFormat(QImage::Format_ARGB32);
    TByteMap map(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // limit is passed to MatchColor unchanged; Import derives it from --mode through
        // PaletteModeLimit.
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 128) map.Row(y)[x] = MatchColor(palette, line[x], limit);
    }
    return map;
}

int Import(const std::vector<std::string>& args) {
    Dc6Args parsed;
    if (!ParseArgs(args, "dc6 import", ImportUsage, {"-o", "--palette", "--mode", "--offset"},
                   false, parsed))
        return 2;
    // Without --mode, act-safe is used. The mode is validated before the palette or any picture is
    // read.
    auto mode = ParseMode(parsed.Options.count("--mode") ? parsed.Options["--mode"] : "act-safe");
    if (!mode) return CliFail("", "unknown --mode '" + parsed.Options["--mode"] + "'", 2);
    // offset starts at (0,0), so without --offset every frame gets a zero offset. It becomes
    // nullopt only when a given --offset fails to parse.
    std::optional<TPoint> offset = TPoint{};
    if (parsed.Options.count("--offset")) offset = ParseOffset(parsed.Options["--offset"]);
    if (!offset) return CliFail("", "--offset takes X,Y, e.g. --offset -10,40", 2);
    // More inputs than DC6_MaxCount are refused before any picture is opened.
    if (parsed.Inputs.size() > DC6_MaxCount) return CliFail("", "at most 256 pictures", 2);
    TPalette palette;
    if (int code = LoadCliPalette(parsed.Options["--palette"], palette)) return code;

    TDC6_Decoder sprite;
    // A single direction is created first. Each picture is then appended as the next frame of
    // direction 0, so frames keep the command-line order and all share one offset.
    sprite.InsertDirections(0, 1);
    for (const std::string& file : parsed.Inputs) {
        std::string problem;
        auto map = ReadFramePicture(file, palette, PaletteModeLimit(*mode), problem);
        // The first picture that fails stops the import, and no output file is written.
        if (!map) return CliFail(file, problem);
        int32_t at = int32_t(sprite.FramesPerDirection());
        sprite.InsertFrames(*map, at, 1);
        sprite.FrameHeader(0, at)->OffsetX = offset->X;
        sprite.FrameHeader(0, at)->OffsetY = offset->Y;
    }
    // Exceptions thrown by SaveToFile are reported against the output path, using their own
    // message.
    try {
        sprite.SaveToFile(parsed.Options["-o"], false);
    } catch (const std::exception& error) {
        return CliFail(parsed.Options["-o"], error.what());
    }
    return 0;
}

// Each registration pairs a command's words with its usage text and handler.
const CliRegistration info({"dc6 info", InfoUsage, Info});
const CliRegistration exportFrames({"dc6 export", ExportUsage, Export});
const CliRegistration importFrames({"dc6 import", ImportUsage, Import});

} // namespace
