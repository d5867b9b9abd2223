#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "cli/common/exit_codes.h"

class QCoreApplication;

// A sub-command of ornivale-cli: one file defines it, a table lists it.
struct CliCommand {
    QString Words;    // the words that select it, e.g. "table normalize"
    QString Synopsis; // what follows the words in the usage line
    QString Summary;  // one sentence for the help
    QString Example;  // a realistic command line, the program's name first
    QList<QCommandLineOption> Options = {};
    qsizetype MinArguments = 0; // positional arguments
    qsizetype MaxArguments = 0;
    QStringList Required = {}; // options that must be given, by name
    int (*Run)(const QCommandLineParser& parser) = nullptr;
    // Commands that draw text need a Gui application; the others start a core one.
    std::unique_ptr<QCoreApplication> (*StartApplication)(int& argc, char** argv) = nullptr;
};

using CliCommandTable = std::vector<const CliCommand*>;

// Names the running command in every message CliFail prints.
void SetMessageCommand(const QString& words);

// Prints "ornivale-cli: COMMAND: FILE: problem" (without the parts that are not known) on
// stderr, the problem starting in lower case, and returns code.
int CliFail(const std::string& file, const std::string& problem, int code = ExitError);

// text as a message goes on after a colon: a first word of one capital and lower-case
// letters made lower case (names such as "DC6" or "Amazon2:" keep theirs), a closing full
// stop dropped.
std::string MessageText(std::string text);

// text with the program's CR LF line breaks made spaces: a command-line message is one line.
std::string OneLine(std::string text);

// The value of option name as 8-bit text.
std::string OptionText(const QCommandLineParser& parser, const QString& name);

// Positional argument i as 8-bit text.
std::string ArgumentText(const QCommandLineParser& parser, qsizetype i);

// The "-o" option most commands take.
QCommandLineOption OutputOption(const QString& valueName, const QString& description);
