#include "cli/common/command_line.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>

namespace {

const char* const UsagePrefix = "usage: ornivale-cli";

QString UsageLine(const CliCommand& command) {
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(UsagePrefix), command.Words, command.Synopsis);
}

// An option's name as it is typed: "-o", "--row".
QString Dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString OptionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names << Dashed(name);
    QString text = names.join(QStringLiteral(", "));
    return option.valueName().isEmpty() ? text : text + QLatin1Char(' ') + option.valueName();
}

// Options hidden from the help are still parsed: they exist to point to another option.
QList<QCommandLineOption> ShownOptions(const QList<QCommandLineOption>& options) {
    QList<QCommandLineOption> shown;
    for (const auto& option : options)
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp)) shown << option;
    return shown;
}

QString HelpText(const CliCommand& command, const QList<QCommandLineOption>& allOptions) {
    QString text =
        UsageLine(command) + QLatin1Char('\n') + command.Summary + QStringLiteral("\n\noptions:\n");
    const QList<QCommandLineOption> options = ShownOptions(allOptions);
    qsizetype width = 0;
    for (const auto& option : options)
        width = std::max(width, OptionNames(option).size());
    for (const auto& option : options)
        text += QStringLiteral("  %1  %2\n")
                    .arg(OptionNames(option).leftJustified(width), option.description());
    return text + QLatin1Char('\n') + QLatin1String(ExitCodesHelp);
}

// Checks what the parser cannot: the number of positional arguments and required options.
QString MissingArguments(const CliCommand& command, const QCommandLineParser& parser) {
    const qsizetype count = parser.positionalArguments().size();
    if (count < command.MinArguments) return QStringLiteral("missing arguments");
    if (count > command.MaxArguments)
        return QStringLiteral("unexpected argument '%1'")
            .arg(parser.positionalArguments().value(command.MaxArguments));
    for (const QString& name : command.Required)
        if (!parser.isSet(name)) return QStringLiteral("missing ") + Dashed(name);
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

bool IsHelp(const QStringList& args) {
    return args.size() == 1 && (args[0] == "--help" || args[0] == "-h");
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

void PrintCommandList(std::FILE* out, const CliCommandTable& table) {
    CliCommandTable sorted = table;
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand* a, const CliCommand* b) { return a->Words < b->Words; });
    std::fprintf(out, "%s COMMAND [options]   (COMMAND --help describes one)\n\ncommands:\n",
                 UsagePrefix);
    for (const CliCommand* command : sorted)
        std::fprintf(out, "  %s %s\n      %s\n", qPrintable(command->Words),
                     qPrintable(command->Synopsis), qPrintable(command->Summary));
    std::fprintf(out, "\n%s", ExitCodesHelp);
}

int UsageError(const CliCommand& command, const QString& problem) {
    std::fprintf(stderr, "ornivale-cli: %s: %s\n%s\n", qPrintable(command.Words),
                 qPrintable(problem), qPrintable(UsageLine(command)));
    return ExitError;
}

int RunCommand(const CliCommand& command, int& argc, char** argv, const QStringList& args) {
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
    if (parser.isSet(help)) {
        std::fputs(qPrintable(HelpText(command, options)), stdout);
        return ExitSuccess;
    }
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
    if (!command && IsHelp(args)) {
        PrintCommandList(stdout, table);
        return ExitSuccess;
    }
    if (!command) {
        std::fprintf(stderr, "ornivale-cli: %s\n%s\n",
                     args.isEmpty() ? "missing command"
                                    : qPrintable("unknown command '" + args[0] + "'"),
                     ProgramUsage);
        return ExitError;
    }
    try {
        return RunCommand(*command, argc, argv, args.mid(words));
    } catch (const std::exception& error) {
        return CliFail("", error.what());
    }
}
