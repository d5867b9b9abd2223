/*
 * Turns the program's arguments into an outcome: an EditorStart to run, text to print with exit
 * code 0 for help or version, or a usage error message with exit code 2. Checks run in order:
 * parse errors, help, version, extra positional arguments, then the screenshot options; only when
 * all pass is a start built.
 */
#include "app/command_line.h"

#include "app/tool_windows.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// Exit code shared by every usage error.
constexpr int UsageErrorExit = 2;

const char* const Usage = "usage: ornivale [--home DIR] [--screenshot FILE [--screenshot-of TOOL]] "
                          "[TABLE]";

QString HelpText() {
    return QStringLiteral(
               "%1\n"
               "Edits the inventory panel layouts of Diablo II (Inventory.txt).\n\n"
               "  TABLE              the table to open, as File > Open opens it\n"
               "  --home DIR         the folder that holds Options.ini (else ORNIVALE_HOME, else\n"
               "                     Options.ini beside the program when the user can write it,\n"
               "                     else $XDG_CONFIG_HOME/ornivale or ~/.config/ornivale)\n"
               "  --screenshot FILE  saves a picture of the window as it first appears and ends\n"
               "  --screenshot-of TOOL\n"
               "                     the picture is of a tool window, opened on the panel\n"
               "                     shown; TOOL is one of:\n"
               "                       %2\n"
               "  -h, --help         prints this help\n"
               "  -v, --version      prints the version\n")
        .arg(QLatin1String(Usage),
             ToolWindowNames().join(QStringLiteral("\n                       ")));
}

CommandLineOutcome UsageError(const QString& problem) {
    // Fields are no start, no text to print, the error text, and the exit code.
    return {std::nullopt, QString(),
            QStringLiteral("ornivale: %1\n%2\n").arg(problem, QLatin1String(Usage)),
            UsageErrorExit};
}

} // namespace

CommandLineOutcome ReadEditorCommandLine(const QStringList& arguments) {
    const QCommandLineOption home(QStringLiteral("home"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QString(),
                                        QStringLiteral("FILE"));
    const QCommandLineOption screenshotOf(QStringLiteral("screenshot-of"), QString(),
                                          QStringLiteral("TOOL"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineParser parser;
    parser.addOptions({home, screenshot, screenshotOf, help, version});
    // Unknown options and options missing their value end here with the parser's own message.
    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    // Help is checked before version, so giving both prints the help.
    if (parser.isSet(help)) return {std::nullopt, HelpText(), QString(), 0};
    if (parser.isSet(version))
        return {std::nullopt, QStringLiteral("ornivale " ORNIVALE_VERSION "\n"), QString(), 0};
    const QStringList tables = parser.positionalArguments();
    // At most one table is accepted; the message names the first extra one.
    if (tables.size() > 1)
        return UsageError(QStringLiteral("unexpected argument '%1'").arg(tables[1]));
    // --screenshot-of needs both a known tool name and --screenshot.
    if (parser.isSet(screenshotOf) &&
        (!ToolWindowNamed(parser.value(screenshotOf)) || !parser.isSet(screenshot)))
        return UsageError(QStringLiteral("--screenshot-of takes one of %1, with --screenshot")
                              .arg(ToolWindowNames().join(QStringLiteral(", "))));
    // Options that were not given read as empty strings; Table is filled below only when one was
    // given.
    EditorStart start{parser.value(home), parser.value(screenshot), QString(),
                      parser.value(screenshotOf)};
    // A relative table path is made absolute against the current directory.
    if (!tables.isEmpty()) start.Table = QFileInfo(tables[0]).absoluteFilePath();
    return {start, QString(), QString(), 0};
}
