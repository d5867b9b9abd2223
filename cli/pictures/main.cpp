#include "cli/commands.h"
#include "cli/common/command_line.h"
#include "cli/pictures/picture_commands.h"

// Every command of ornivale-cli: the table commands and those that need Qt's picture and
// font libraries.
int main(int argc, char** argv) {
    CliCommandTable table = CoreCommands();
    table.insert(table.end(),
                 {&RenderCommand(), &Dc6ExportCommand(), &Dc6ImportCommand(),
                  &ResourcesSheetCommand(), &BorderBuildCommand(), &BorderShowCommand(),
                  &BorderTemplateCommand(), &BorderExportCommand(), &PanelExportCommand(),
                  &PanelBuildCommand(), &PanelDrawGridCommand()});
    return RunProgram(argc, argv, table);
}
