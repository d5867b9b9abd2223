#include "cli/common/command_line.h"

#include "cli/common/help_text.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

namespace {

// Checks what the parser cannot: the number of positional arguments and required options.
QString MissingArguments(const CliCommand& command, const QCommandLineParser& parser) {
    const qsizetype count = parser.positionalArguments().size();
    if (count < command.MinArguments) return QStringLiteral("missing arguments");
    if (count > command.MaxArguments)
        return QStringLiteral("unexpected argument '%1'")
            .arg(parser.positionalArguments().value(command.MaxArguments));
    for (const QString& name : command.Required)
        if (!parser.isSet(name))
            return QStringLiteral("missing ") + (name.size() == 1 ? "-" : "--") + name;
    return {};
}

std::unique_ptr<QCoreApplication> StartCoreApplication(int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Qt's start-up notes (a missing XDG_RUNTIME_DIR and the like) are not ours to report:
// stderr carries only this program's one-line errors.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool IsHelp(const QString& arg) {
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

bool IsVersion(const QStringList& args) {
    return args.size() == 1 && (args[0] == QLatin1String("--version") || args[0] == "-V");
}

// Whether word is the first word of some command of table ("table" of "table copy").
bool IsGroup(const CliCommandTable& table, const QString& word) {
    for (const CliCommand* command : table)
        if (command->Words.startsWith(word + QLatin1Char(' '))) return true;
    return false;
}

int PrintHelp(const QString& text) {
    std::fputs(qPrintable(text), stdout);
    return ExitSuccess;
}

// The usage error of arguments that name no command, said of their group when they name one.
int NoCommandError(const QStringList& args, bool group) {
    QString problem = QStringLiteral("missing command (--help lists the commands)");
    QString usage = QStringLiteral("usage: ornivale-cli COMMAND [options]");
    if (group) {
        const QString what = args.size() > 1 ? "unknown command '" + args[1] + "'"
                                             : QStringLiteral("missing command");
        problem = QStringLiteral("%1: %2 (%1 --help lists them)").arg(args[0], what);
        usage = QStringLiteral("usage: ornivale-cli %1 COMMAND [options]").arg(args[0]);
    } else if (!args.isEmpty()) {
        problem = QStringLiteral("unknown command '%1' (--help lists the commands)").arg(args[0]);
    }
    std::fprintf(stderr, "ornivale-cli: %s\n%s\n", qPrintable(problem), qPrintable(usage));
    return ExitError;
}

// Arguments that name no command: the program's or a group's help, the version, else a
// usage error.
int RunWithoutCommand(const CliCommandTable& table, const QStringList& args) {
    if (args.size() == 1 && IsHelp(args[0])) return PrintHelp(CommandListHelp(table, {}));
    if (IsVersion(args)) return PrintHelp(QStringLiteral("ornivale-cli " ORNIVALE_VERSION "\n"));
    const bool group = !args.isEmpty() && IsGroup(table, args[0]);
    if (group && args.size() == 2 && IsHelp(args[1]))
        return PrintHelp(CommandListHelp(table, args[0]));
    return NoCommandError(args, group);
}

} // namespace

const CliCommand* FindCommand(const CliCommandTable& table, const QStringList& args,
                              qsizetype& words) {
    const CliCommand* best = nullptr;
    words = 0;
    for (const CliCommand* command : table) {
        const QStringList commandWords = command->Words.split(QLatin1Char(' '));
        if (commandWords.size() > words && args.mid(0, commandWords.size()) == commandWords) {
            best = command;
            words = commandWords.size();
        }
    }
    return best;
}

int UsageError(const CliCommand& command, const QString& problem) {
    std::fprintf(stderr, "ornivale-cli: %s: %s\n%s", qPrintable(command.Words),
                 MessageText(problem.toStdString()).c_str(), qPrintable(UsageText(command)));
    return ExitError;
}

int RunCommand(const CliCommand& command, int& argc, char** argv, const QStringList& args) {
    SetMessageCommand(command.Words);
    auto start = command.StartApplication ? command.StartApplication : StartCoreApplication;
    std::unique_ptr<QCoreApplication> application = start(argc, argv);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("prints this help"));
    QList<QCommandLineOption> options = command.Options;
    options << help;
    QCommandLineParser parser;
    parser.addOptions(options);
    // parse() wants the program name first.
    if (!parser.parse(QStringList{QStringLiteral("ornivale-cli")} + args))
        return UsageError(command, parser.errorText());
    if (parser.isSet(help)) return PrintHelp(CommandHelp(command, options));
    if (QString missing = MissingArguments(command, parser); !missing.isEmpty())
        return UsageError(command, missing);
    return command.Run(parser);
}

QStringList ProgramArguments(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

int RunProgram(int& argc, char** argv, const CliCommandTable& table) {
    qInstallMessageHandler(QuietQtMessages);
    // Past a file size limit (ulimit -f) the system would end the program without a word;
    // ignored, the write fails with "File too large" and the command reports it.
    std::signal(SIGXFSZ, SIG_IGN);
    const QStringList args = ProgramArguments(argc, argv);
    qsizetype words = 0;
    const CliCommand* command = FindCommand(table, args, words);
    if (!command) return RunWithoutCommand(table, args);
    try {
        return RunCommand(*command, argc, argv, args.mid(words));
    } catch (const std::exception& error) {
        return CliFail("", error.what());
    }
}
