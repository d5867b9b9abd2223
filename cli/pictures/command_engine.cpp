#include "cli/pictures/command_engine.h"

#include "cli/common/program_folder.h"
#include "cli/common/stderr_prompt.h"
#include "cli/common/table_files.h"
#include "qtglue/home_folder.h"
#include "qtglue/picture_file.h"

#include <QCoreApplication>
#include <QDir>

#include <array>

namespace {

// In the order of LayoutMode.
constexpr std::array<const char*, 4> LayoutModeWords = {"640c", "640e", "800c", "800e"};

// The folder of the command the user ran: ornivale-cli names it when it hands a command
// over, so both programs look beside the same program for Options.ini.
QString ProgramFolder() {
    const QString handedOver = qEnvironmentVariable(ProgramFolderVariable);
    return handedOver.isEmpty() ? QCoreApplication::applicationDirPath() : handedOver;
}

// The table the settings name, else the working folder's Inventory.txt; empty for the
// built-in table. A named table that is missing is said so: the built-in table is drawn
// instead, as the editor opens it.
std::string ConfiguredTable(const Settings& settings) {
    if (!settings.MissingTxtFile.empty())
        CliFail(settings.MissingTxtFile,
                "the table Options.ini names is missing; drawing the built-in table instead",
                ExitSuccess);
    return settings.TxtFile;
}

} // namespace

std::optional<LayoutMode> LayoutModeOf(const QString& word) {
    for (std::size_t i = 0; i < LayoutModeWords.size(); ++i)
        if (word == QLatin1String(LayoutModeWords[i])) return LayoutMode(i);
    return std::nullopt;
}

const char* LayoutModeWord(LayoutMode mode) {
    return LayoutModeWords[LayoutIndex(mode)];
}

LayoutMode RowDefaultMode(int row) {
    return IsLowResRow(row) ? LayoutMode::m640e : LayoutMode::m800e;
}

CommandEngine StartEngine(const QCommandLineParser& parser) {
    const QString home = HomeFolder(parser.value("home"), ProgramFolder());
    if (!QDir(home).exists())
        return {nullptr,
                CliFail(home.toStdString(), "no such folder (from --home or ORNIVALE_HOME)")};
    // The engine keeps the prompt for its whole life: one for every engine of the program.
    static StderrPrompt prompt;
    auto core = std::make_unique<EditorCore>(prompt);
    core->SetPictureDecoder(DecodePictureFile);
    core->SetProgramDir(home.toStdString());
    core->OpenSettings(true);
    core->ReloadPreview(true);
    return {std::move(core)};
}

// The table --table names, else the configured one, read alike: a fault names the file and
// the reason, with the same exit code.
int LoadCommandTable(EditorCore& main, const QCommandLineParser& parser) {
    // Asked by the options found, so commands that have no --table may ask too.
    const bool named = parser.optionNames().contains(QStringLiteral("table"));
    const std::string file =
        named ? OptionText(parser, "table") : ConfiguredTable(main.CurrentSettings());
    if (file.empty()) return main.LoadTable("") ? ExitSuccess : ExitError;
    InventoryTable table;
    if (int code = LoadTableFile(file, table); code != ExitSuccess) return code;
    main.ReplaceTable(std::move(table));
    return ExitSuccess;
}
