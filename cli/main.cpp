#include "cli/command.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <sstream>

std::vector<CliCommand>& CliCommands() {
    static std::vector<CliCommand> commands;
    return commands;
}

int CliFail(const std::string& file, const std::string& problem, int code) {
    if (file.empty())
        std::fprintf(stderr, "ornivale-cli: %s\n", problem.c_str());
    else
        std::fprintf(stderr, "ornivale-cli: %s: %s\n", file.c_str(), problem.c_str());
    return code;
}

namespace {

// Qt's start-up notes (a missing XDG_RUNTIME_DIR and the like) are not ours to report:
// stderr carries only this program's one-line errors.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

int PrintUsage(FILE* out) {
    auto commands = CliCommands();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.Path < b.Path; });
    std::fprintf(out, "usage: ornivale-cli <command> [options]\n\ncommands:\n");
    for (const auto& command : commands)
        std::fprintf(out, "  %s %s\n", command.Path.c_str(), command.Usage.c_str());
    return out == stdout ? 0 : 2;
}

// Number of leading arguments that spell the command's words, or 0 when they do not.
size_t MatchWords(const CliCommand& command, const std::vector<std::string>& args) {
    std::istringstream words(command.Path);
    std::string word;
    size_t n = 0;
    while (words >> word) {
        if (n >= args.size() || args[n] != word) return 0;
        ++n;
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    // PNG and BMP coding need a Gui application object but never a display.
    qInstallMessageHandler(QuietQtMessages);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h")
        return PrintUsage(args.empty() ? stderr : stdout);

    const CliCommand* best = nullptr;
    size_t bestWords = 0;
    for (const auto& command : CliCommands()) {
        size_t n = MatchWords(command, args);
        if (n > bestWords) {
            best = &command;
            bestWords = n;
        }
    }
    if (!best) return CliFail("", "unknown command '" + args[0] + "' (try --help)", 2);
    try {
        return best->Run({args.begin() + long(bestWords), args.end()});
    } catch (const std::exception& error) {
        return CliFail("", error.what(), 1);
    }
}
