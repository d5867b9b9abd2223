/*
 * Defines the two "resources" commands. One prints the name of each compiled-in file on its own
 * line. The other looks a name up and writes that file's bytes to the -o path. Each command is
 * built once in a function-local static and returned by reference, so the command table can keep a
 * pointer to it.
 */
#include "cli/commands.h"

#include "cli/common/output_file.h"
#include "engine/settings/resources.h"

#include <cstdio>

namespace {

int ListResources(const QCommandLineParser&) {
    for (const auto& name : ResourceFileNames())
        std::printf("%s\n", name.c_str());
    return ExitSuccess;
}

int ExtractResource(const QCommandLineParser& parser) {
    const std::string name = ArgumentText(parser, 0);
    auto bytes = FindResource(name);
    // An unknown name gives an empty result. The failure then names the resource rather than a
    // file path and exits with CliFail's default code.
    if (!bytes) return CliFail(name, "no such resource (see 'resources list')");
    return WriteOutputFile(OptionText(parser, "o"), *bytes);
}

} // namespace

const CliCommand& ResourcesListCommand() {
    static const CliCommand command{
        .Words = "resources list",
        .Synopsis = "",
        .Summary = "Lists the compiled-in files as NAME.TYPE.",
        .Example = "ornivale-cli resources list",
        .Run = ListResources,
    };
    return command;
}

const CliCommand& ResourcesExtractCommand() {
    static const CliCommand command{
        .Words = "resources extract",
        .Synopsis = "NAME.TYPE -o FILE",
        .Summary = "Writes a compiled-in file (its name in any letter case).",
        .Example = "ornivale-cli resources extract options.ini -o Options.ini",
        .Options = {OutputOption("FILE", "the file to write")},
        .MinArguments = 1,
        .MaxArguments = 1,
        .Required = {"o"},
        .Run = ExtractResource,
    };
    return command;
}
