/*
 * Builds the help and usage text. Wrapped fills lines to 80 columns, breaking only at spaces
 * outside square brackets, and every other builder feeds its text through it. UsageText gives the
 * usage line. CommandHelp appends the summary, the option table, the example and the exit codes.
 * CommandListHelp lists the commands of one group, or all of them, sorted by their words. Columns
 * aligns names and descriptions in two columns, sized by the widest name up to a cap.
 */
#include "cli/common/help_text.h"

#include "cli/common/exit_codes_text.h"

#include <algorithm>

namespace {

constexpr qsizetype kLineWidth = 80;
// Option names wider than this put their description on the next line.
constexpr qsizetype kWidestNameColumn = 26;

// text split at spaces outside square brackets.
QStringList Units(const QString& text) {
    // Starts with one empty unit so the loop can always append to last(). A run of spaces adds no
    // empty units and a trailing empty unit is dropped, so empty text yields an empty list.
    QStringList units{QString()};
    int depth = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('[')) ++depth;
        // depth never goes below zero, so a stray ']' cannot stop later spaces from splitting.
        if (c == QLatin1Char(']')) depth = std::max(0, depth - 1);
        if (c == QLatin1Char(' ') && depth == 0) {
            if (!units.last().isEmpty()) units << QString();
            continue;
        }
        units.last() += c;
    }
    if (units.last().isEmpty()) units.removeLast();
    return units;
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

// Two columns: each name, then its text from the same column on every line.
QString Columns(const QList<std::pair<QString, QString>>& rows) {
    qsizetype width = 0;
    for (const auto& [name, text] : rows)
        width = std::max(width, std::min(name.size(), kWidestNameColumn));
    const qsizetype indent = 2 + width + 2;
    QString result;
    for (const auto& [name, text] : rows) {
        const QString lead = QStringLiteral("  ") + name;
        // A name whose lead plus two spaces would pass the indent goes alone on its line, and its
        // text starts indented on the next line. Other names are padded to the indent.
        result += lead.size() + 2 > indent
                      ? lead + QLatin1Char('\n') +
                            Wrapped(QString(indent, QLatin1Char(' ')), text, indent)
                      : Wrapped(lead.leftJustified(indent), text, indent);
    }
    return result;
}

QString OptionsHelp(const QList<QCommandLineOption>& options) {
    QList<std::pair<QString, QString>> rows;
    for (const auto& option : ShownOptions(options))
        rows.append({OptionNames(option), option.description()});
    return Columns(rows);
}

// The group a command belongs to: the first of two words ("table" of "table copy").
QString GroupOf(const CliCommand& command) {
    const QStringList words = command.Words.split(QLatin1Char(' '));
    // A one-word command has no group, so it appears only in the full command list.
    return words.size() > 1 ? words.first() : QString();
}

QString ListUsage(const QString& group) {
    if (!group.isEmpty())
        return QStringLiteral("usage: ornivale-cli %1 COMMAND [options]\n").arg(group);
    return QStringLiteral("usage: ornivale-cli COMMAND [options]\n"
                          "       ornivale-cli GROUP --help     lists the commands of a group\n"
                          "       ornivale-cli COMMAND --help   describes one command\n"
                          "       ornivale-cli --version\n");
}

} // namespace

QString Wrapped(const QString& lead, const QString& text, qsizetype indent) {
    QString result = lead, line = lead;
    bool lineHasWords = false;
    for (const QString& unit : Units(text)) {
        // The first unit after a lead or a break is always placed, even when it overflows. A unit
        // wider than the line therefore sits on a line of its own and is never split.
        if (lineHasWords && line.size() + 1 + unit.size() > kLineWidth) {
            result += QLatin1Char('\n');
            line = QString(indent, QLatin1Char(' '));
            result += line;
            lineHasWords = false;
        }
        const QString piece = lineHasWords ? QLatin1Char(' ') + unit : unit;
        result += piece;
        line += piece;
        lineHasWords = true;
    }
    return result + QLatin1Char('\n');
}

QString UsageText(const CliCommand& command) {
    QString lead = QStringLiteral("usage: ornivale-cli ") + command.Words;
    if (!command.Synopsis.isEmpty()) lead += QLatin1Char(' ');
    return Wrapped(lead, command.Synopsis, 8);
}

QString CommandHelp(const CliCommand& command, const QList<QCommandLineOption>& options) {
    return UsageText(command) + Wrapped(QString(), command.Summary, 0) +
           QStringLiteral("\noptions:\n") + OptionsHelp(options) +
           QStringLiteral("\nexample:\n  ") + command.Example + QStringLiteral("\n\n") +
           ExitCodesHelp();
}

QString CommandListHelp(const CliCommandTable& table, const QString& group) {
    CliCommandTable sorted;
    for (const CliCommand* command : table)
        if (group.isEmpty() || GroupOf(*command) == group) sorted.push_back(command);
    // Sorting by Words keeps each group's commands together, e.g. "table copy" before "table
    // diff".
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand* a, const CliCommand* b) { return a->Words < b->Words; });
    QList<std::pair<QString, QString>> rows;
    for (const CliCommand* command : sorted)
        rows.append({command->Words, command->Summary});
    return ListUsage(group) + QStringLiteral("\ncommands:\n") + Columns(rows) +
           QStringLiteral("\n") + ExitCodesHelp();
}

QString ExitCodesHelp() {
    QString text = QStringLiteral("exit codes:\n");
    for (const QString& line :
         QString::fromUtf8(ExitCodesWording).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text += Wrapped(QStringLiteral("  ") + line.left(1) + QStringLiteral("  "), line.mid(2), 5);
    return text;
}
