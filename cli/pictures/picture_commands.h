#pragma once

#include "cli/common/command.h"

// The commands that read, write or draw pictures. They live in a program of their own, so
// the other commands start without loading Qt's picture and font libraries.
const CliCommand& RenderCommand();
const CliCommand& Dc6ExportCommand();
const CliCommand& Dc6ImportCommand();
const CliCommand& ResourcesSheetCommand();
const CliCommand& BorderBuildCommand();
const CliCommand& BorderShowCommand();
const CliCommand& BorderTemplateCommand();
const CliCommand& BorderExportCommand();
const CliCommand& PanelExportCommand();
const CliCommand& PanelBuildCommand();
const CliCommand& PanelDrawGridCommand();
