/*
 * Shared helpers for command messages and argument access. CliFail builds one stderr line from the
 * program name, the command set by SetMessageCommand, an optional file and a problem tidied by
 * MessageText. The command name lives in a static, so it appears only after SetMessageCommand
 * runs.
 */
#include "cli/common/command.h"

#include <cctype>
#include <cstdio>

namespace {

std::string& MessageCommand() {
    static std::string words;
    return words;
}

// "Invalid " starts with an ordinary word; "DC6", "Options.ini" or "Amazon2:" are names and
// keep their case.
bool StartsWithCapitalWord(const std::string& text) {
    if (text.size() < 2 || !std::isupper(static_cast<unsigned char>(text[0]))) return false;
    std::size_t end = 1;
    while (end < text.size() && std::islower(static_cast<unsigned char>(text[end])))
        ++end;
    // For example, "Invalid value" passes, because end stops at the space. "DC6 x" fails because a
    // capital follows 'D', and "Amazon2: x" fails at the '2'. "A b" fails because end must exceed
    // 1.
    return end > 1 && end < text.size() && text[end] == ' ';
}

} // namespace

void SetMessageCommand(const QString& words) {
    MessageCommand() = words.toStdString();
}

std::string MessageText(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    if (StartsWithCapitalWord(text))
        text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

int CliFail(const std::string& file, const std::string& problem, int code) {
    std::string line = "ornivale-cli: ";
    if (!MessageCommand().empty()) line += MessageCommand() + ": ";
    if (!file.empty()) line += file + ": ";
    line += MessageText(problem);
    std::fprintf(stderr, "%s\n", line.c_str());
    return code;
}

std::string OneLine(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, " ");
    return text;
}

std::string OptionText(const QCommandLineParser& parser, const QString& name) {
    return parser.value(name).toStdString();
}

std::string ArgumentText(const QCommandLineParser& parser, qsizetype i) {
    return parser.positionalArguments().value(i).toStdString();
}

QCommandLineOption OutputOption(const QString& valueName, const QString& description) {
    return QCommandLineOption(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                              description, valueName);
}
