#include "cli/commands.h"
#include "cli/common/command_line.h"
#include "cli/common/program_folder.h"
#include "cli/picture_usage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

// The command line as the user gave it, handed on whole to the pictures program.
std::vector<std::string>& HandedArguments() {
    static std::vector<std::string> arguments;
    return arguments;
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// The program that holds every command, picture commands included: beside this one in the
// build folder, in its own folder when installed.
std::vector<std::string> PicturesProgramPlaces(const std::filesystem::path& dir) {
    return {(dir / "ornivale-cli-pictures").string(),
            (dir / ORNIVALE_PICTURES_FROM_BINARIES / "ornivale-cli-pictures").string()};
}

// Hands the command line to the pictures program; returns only when it cannot start.
// An Options.ini beside this program counts as beside that one: both read the same settings.
int RunPicturesProgram(const QCommandLineParser&) {
    const std::filesystem::path dir = ProgramFolder();
    setenv(ProgramFolderVariable, dir.c_str(), 1);
    std::vector<char*> argv;
    for (std::string& argument : HandedArguments())
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto places = PicturesProgramPlaces(dir);
    int firstError = 0;
    for (const std::string& place : places) {
        argv[0] = const_cast<char*>(place.c_str());
        execv(place.c_str(), argv.data());
        if (!firstError) firstError = errno;
    }
    return CliFail(places[0], std::string("cannot start the program of the picture commands: ") +
                                  std::strerror(firstError));
}

// Every command: the table commands run here; the picture commands are described here, so
// their help needs nothing else, and run there once their command line is found sound.
CliCommandTable AllCommands() {
    static const std::vector<CliCommand> handedOver = [] {
        std::vector<CliCommand> commands;
        for (const CliCommand& usage : PictureCommandUsages())
            commands.push_back(Runnable(usage, RunPicturesProgram));
        return commands;
    }();
    CliCommandTable table = CoreCommands();
    for (const CliCommand& command : handedOver)
        table.push_back(&command);
    return table;
}

// A table command needs only the table commands: describing the picture commands costs more
// than a whole table check.
CliCommandTable CommandsFor(int argc, char** argv) {
    CliCommandTable core = CoreCommands();
    qsizetype words = 0;
    if (FindCommand(core, ProgramArguments(argc, argv), words)) return core;
    return AllCommands();
}

} // namespace

int main(int argc, char** argv) {
    HandedArguments().assign(argv, argv + argc);
    return RunProgram(argc, argv, CommandsFor(argc, argv));
}
