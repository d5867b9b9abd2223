/*
 * Prepares the panel commands. ShowPanel starts the engine, loads the table and selects --row in
 * the chosen view, filling the PanelCommandState that LoadShownArt then reads, so ShowPanel must
 * succeed first. WritePictures checks every target before writing any of them.
 */
#include "cli/pictures/panel_command.h"

#include "cli/common/command_line.h"
#include "cli/common/output_file.h"
#include "cli/common/row_option.h"
#include "engine/document/row_names.h"
#include "qtglue/picture_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Why path cannot be written, checked before anything is: empty when it looks writable.
std::string TargetProblem(const std::string& path) {
    const QFileInfo target(QString::fromStdString(path));
    // absolutePath is the folder holding the file, so "out/a.png" is checked against "out" even
    // when that folder does not exist.
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) return "cannot write the file: no such folder";
    if (target.isDir()) return "cannot write the file: it is a folder";
    if (!folder.isWritable()) return "cannot write the file: the folder is not writable";
    return {};
}

} // namespace

int ShowPanel(const CliCommand& self, const QCommandLineParser& parser, PanelCommandState& state) {
    std::optional<LayoutMode> mode;
    // The mode is parsed before the engine starts, so a misspelt --mode fails without reading any
    // settings.
    if (parser.isSet("mode") && !(mode = LayoutModeOf(parser.value("mode"))))
        return UsageError(self, "unknown mode '" + parser.value("mode") + "'");
    state.Engine = StartEngine(parser);
    // A null Core means StartEngine has already printed its message, so only its exit code is
    // passed on.
    if (!state.Engine.Core) return state.Engine.Exit;
    EditorCore& main = *state.Engine.Core;
    if (int code = LoadCommandTable(main, parser)) return code;
    const auto row = RowOfOption(self, parser, "row", main.Table());
    if (!row) return ExitError;
    state.Row = *row;
    // Without --mode the row picks its own default view, so the membership check below can only
    // fail for a mode the user named.
    state.Mode = mode.value_or(RowDefaultMode(*row));
    const std::vector<int>& shown = RowsOfLayoutMode(state.Mode);
    // A row is accepted only if the chosen mode's view lists it among its panels.
    if (std::find(shown.begin(), shown.end(), *row) == shown.end())
        return UsageError(self, QStringLiteral("--row: %1 is not a panel of the %2 view")
                                    .arg(QString::fromStdString(FileRowName(main.Table(), *row)),
                                         LayoutModeWord(state.Mode)));
    main.SelectRow(*row);
    // The two flags split the mode: the 640 modes are low resolution and the "c" modes are
    // classic, so m800c gives low-res false and classic true.
    main.SetLowRes(state.Mode == LayoutMode::m640c || state.Mode == LayoutMode::m640e);
    main.SetClassic(state.Mode == LayoutMode::m640c || state.Mode == LayoutMode::m800c);
    return ExitSuccess;
}

int LoadShownArt(PanelCommandState& state, const Palette& inUse) {
    const PanelArtProblem problem = LoadPanelArt(*state.Engine.Core, inUse, state.Art);
    if (problem.Text.empty()) return ExitSuccess;
    // The exit code follows the kind of problem: a sprite fault gives ExitError, and a layout that
    // places none of the art gives ExitRefused.
    return CliFail("", OneLine(problem.Text), problem.InSprite ? ExitError : ExitRefused);
}

int WritePictures(const std::vector<std::pair<std::string, Bitmap32>>& pictures) {
    // Every target is checked in a first pass, so one unwritable path stops the command before any
    // file is written.
    for (const auto& [path, picture] : pictures)
        if (const std::string problem = TargetProblem(path); !problem.empty())
            return CliFail(path, problem);
    for (const auto& [path, picture] : pictures)
        if (int code = ReportWrite(path, WriteBitmapPicture(path, picture))) return code;
    return ExitSuccess;
}
