#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the editor's command line asks of a start.
struct EditorStart {
    QString Home;       // --home DIR: the folder that holds Options.ini
    QString Screenshot; // --screenshot FILE: save the first drawn window and end
    QString Table;      // TABLE, made absolute: opened as Open opens a table
    // --screenshot-of TOOL: the screenshot is of that tool window instead (tool_windows.h).
    QString ScreenshotOf;
};

// The command line read: a start, or the text to print and the code to end with (help,
// version, a usage error).
struct CommandLineOutcome {
    std::optional<EditorStart> Start;
    QString Output; // for stdout
    QString Error;  // for stderr
    int Exit = 0;
};

// Reads arguments (the program's name first). It needs no application object, so help,
// version and usage errors work without a display.
CommandLineOutcome ReadEditorCommandLine(const QStringList& arguments);
