#pragma once

#include "cli/common/command.h"
#include "engine/core/editor_core.h"

#include <memory>
#include <optional>

// The engine started as the editor starts it, for the commands that draw what it shows.

// The view --mode names: "640c", "640e", "800c" or "800e", the resolution and the game.
std::optional<LayoutMode> LayoutModeOf(const QString& word);
// The word --mode takes for mode.
const char* LayoutModeWord(LayoutMode mode);

// An engine ready to draw, or none and the exit code after the message.
struct CommandEngine {
    std::unique_ptr<EditorCore> Core;
    int Exit = ExitSuccess;
};

// The expansion view at the row's resolution: where a command draws a row by default.
LayoutMode RowDefaultMode(int row);

// Reads the settings, the palette, the layouts and the background from the home folder the
// editor would use (--home, ORNIVALE_HOME, a portable folder, the user's configuration
// folder). A named folder that does not exist is an error: drawing with the built-in
// settings instead would hide the mistake.
CommandEngine StartEngine(const QCommandLineParser& parser);

// Opens the table --table names as the document, else the configured one (the compiled-in
// expansion table when none is configured). 0, or the exit code after the message.
int LoadCommandTable(EditorCore& main, const QCommandLineParser& parser);
