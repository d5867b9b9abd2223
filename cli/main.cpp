#include "cli/commands.h"
#include "cli/common/command_line.h"
#include "cli/common/program_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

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

// Hands the whole command line to the pictures program; returns only when it cannot start.
// An Options.ini beside this program counts as beside that one: both read the same settings.
int RunPicturesProgram(char** argv) {
    const std::filesystem::path dir = ProgramFolder();
    setenv(ProgramFolderVariable, dir.c_str(), 1);
    const auto places = PicturesProgramPlaces(dir);
    int firstError = 0;
    for (const std::string& place : places) {
        argv[0] = const_cast<char*>(place.c_str());
        execv(place.c_str(), argv);
        if (!firstError) firstError = errno;
    }
    return CliFail(places[0], std::string("cannot start the program of the picture commands: ") +
                                  std::strerror(firstError));
}

} // namespace

int main(int argc, char** argv) {
    qsizetype words = 0;
    // The table commands run here; the rest, and the help that lists every command, there.
    if (FindCommand(CoreCommands(), ProgramArguments(argc, argv), words))
        return RunProgram(argc, argv, CoreCommands());
    return RunPicturesProgram(argv);
}
