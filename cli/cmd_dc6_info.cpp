/*
 * Defines the dc6 info command: it loads one sprite file and prints its report to stdout, as JSON
 * when --json is set and as text otherwise.
 */
#include "cli/commands.h"
#include "cli/common/sprite_file.h"
#include "cli/dc6_report.h"

#include <cstdio>

namespace {

int Info(const QCommandLineParser& parser) {
    auto sprite = LoadSpriteFile(ArgumentText(parser, 0));
    // An unloadable file ends the command with ExitError, and no report is printed.
    if (!sprite) return ExitError;
    std::string report = parser.isSet("json") ? DC6ReportJson(*sprite) : DC6ReportText(*sprite);
    std::fwrite(report.data(), 1, report.size(), stdout);
    return ExitSuccess;
}

} // namespace

const CliCommand& Dc6InfoCommand() {
    static const CliCommand command{
        .Words = "dc6 info",
        .Synopsis = "FILE [--json]",
        .Summary = "Prints a sprite's header, its conditions and every frame.",
        .Example = "ornivale-cli dc6 info data/global/ui/panel/invchar6.dc6",
        .Options = {QCommandLineOption("json", "writes the report as one JSON object")},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Run = Info,
    };
    return command;
}
