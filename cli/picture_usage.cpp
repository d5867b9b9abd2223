/*
 * Lists the picture commands' usages and attaches work to one. Runnable sets Run and
 * StartApplication on its by-value copy of usage and returns that copy, so the caller's usage
 * stays without work.
 */
#include "cli/picture_usage.h"

std::vector<CliCommand> PictureCommandUsages() {
    return {RenderUsage(),      Dc6ExportUsage(),  Dc6ImportUsage(),      ResourcesSheetUsage(),
            BorderBuildUsage(), BorderShowUsage(), BorderTemplateUsage(), BorderExportUsage(),
            PanelExportUsage(), PanelBuildUsage(), PanelDrawGridUsage()};
}

CliCommand Runnable(CliCommand usage, int (*run)(const QCommandLineParser&),
                    std::unique_ptr<QCoreApplication> (*start)(int&, char**)) {
    usage.Run = run;
    usage.StartApplication = start;
    return usage;
}
