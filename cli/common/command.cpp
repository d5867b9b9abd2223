#include "cli/common/command.h"

#include <cstdio>

int CliFail(const std::string& file, const std::string& problem, int code) {
    if (file.empty())
        std::fprintf(stderr, "ornivale-cli: %s\n", problem.c_str());
    else
        std::fprintf(stderr, "ornivale-cli: %s: %s\n", file.c_str(), problem.c_str());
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
