#pragma once

#include "cli/common/command.h"

#include <vector>

// How the picture commands are called: words, synopsis, options, example and argument
// counts, without the work. ornivale-cli prints their help from these, ornivale-cli-pictures
// runs them with the same options.
CliCommand RenderUsage();
CliCommand Dc6ExportUsage();
CliCommand Dc6ImportUsage();
CliCommand ResourcesSheetUsage();
CliCommand BorderBuildUsage();
CliCommand BorderShowUsage();
CliCommand BorderTemplateUsage();
CliCommand BorderExportUsage();
CliCommand PanelExportUsage();
CliCommand PanelBuildUsage();
CliCommand PanelDrawGridUsage();

// Every usage above.
std::vector<CliCommand> PictureCommandUsages();

// usage with the work that runs it and the application it starts (a core one when null).
CliCommand Runnable(CliCommand usage, int (*run)(const QCommandLineParser&),
                    std::unique_ptr<QCoreApplication> (*start)(int&, char**) = nullptr);
