/*
 * Loads, saves and names the inventory table file, and edits single part values with undo. Writes
 * go through a loop that asks Retry or Cancel for as long as the write reports a problem. Loads
 * take the compiled-in table when no file is set. Otherwise they check the size, read with the
 * same retry prompt, and parse over a saved copy that is put back if parsing throws. A rejected
 * file is replaced in the settings by the caller's fallback path.
 */
#include "engine/preview/page_main.h"

#include <filesystem>
#include <vector>

#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"
#include "engine/settings/paths.h"
#include "engine/settings/resources.h"
#include "graphics/file_bytes.h"

namespace {

// Shown for failed writes and for failed reads; on reads the text of the Cancel choice is
// appended.
const std::string FileLockedText =
    "File can't be modified\r\nInventory.txt is read only or used by another "
    "application.\r\nPlease remove read protection or close other aplication and try again.";
const std::string InvalidTableText = "Invalid Inventory.txt file format.";
const std::string InternalDocumentName = "Internal.";
const std::string HintPrefix = "|Ingame preview window. Currently opened file: ";

namespace fs = std::filesystem;

// std::filesystem::file_size reports a huge value on error, so the !error test keeps a failed size
// query from counting as too large. Any error gives false and leaves the read to report it.
bool IsTooLarge(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > MaxTableFileSize &&
           !error;
}

std::string CancelMeaning(TableLoad moment) {
    return moment == TableLoad::AtStartup ? "\r\n'Cancel' to open the built-in table."
                                          : "\r\n'Cancel' to keep the current table.";
}

std::string Reason(const std::string& path, const std::string& problem) {
    return path + ": " + problem;
}

} // namespace

// Every error box has the title "Error"; details carry the path and the underlying problem.
PromptButton TPage_Main::ShowErrorBox(const std::string& text, PromptButtons buttons,
                                      PromptButton defaultButton, const std::string& details) {
    return Prompt().Show({PromptKind::Error, "Error", text, buttons, defaultButton, details});
}

bool TPage_Main::WriteTableBytesRetrying(const std::string& path, std::span<const uint8_t> bytes) {
    // WriteTableBytes returns an empty string on success. Each non-empty result shows
    // Retry/Cancel, and any answer other than Retry gives up with false.
    for (std::string problem; !(problem = WriteTableBytes(path, bytes)).empty();)
        if (ShowErrorBox(FileLockedText, PromptButtons::RetryCancel, PromptButton::Retry,
                         Reason(path, problem)) != PromptButton::Retry)
            return false;
    return true;
}

bool TPage_Main::WriteTable(const std::string& path) {
    return WriteTableBytesRetrying(path, ComposeTable(Table));
}

bool TPage_Main::WriteTableTemplate(bool classic, const std::string& path) {
    std::vector<uint8_t> bytes;
    // The classic flag picks the compiled-in classic table; otherwise the expansion one is
    // written.
    LoadResourceStream(classic ? "InventoryC.Txt" : "InventoryE.Txt", bytes);
    return WriteTableBytesRetrying(path, bytes);
}

bool TPage_Main::LoadTable(const std::string& fallbackPath, TableLoad moment) {
    // With no file configured, the built-in expansion table is loaded and the call cannot fail.
    if (Settings.TxtFile.empty()) {
        std::vector<uint8_t> bytes;
        LoadResourceStream("InventoryE.Txt", bytes);
        ReadTable(Table, bytes);
        // The compiled-in table is saved in the game's own layout.
        Table.Source = {};
        return true;
    }
    const std::string path = Settings.TxtFile;
    // Points the setting at the fallback but names the rejected path, captured before, in the
    // message.
    auto reject = [&](const std::string& problem) {
        Settings.TxtFile = fallbackPath;
        ShowErrorBox(InvalidTableText, PromptButtons::Ok, PromptButton::Ok, Reason(path, problem));
        return false;
    };
    std::vector<uint8_t> bytes;
    for (;;) {
        // Checked on every pass, so a file that grows between retries is still refused. The size
        // in the message is in MiB: a limit of 16777216 bytes prints 16.
        if (IsTooLarge(path))
            return reject("it is larger than " + std::to_string(MaxTableFileSize >> 20) +
                          " MiB, far more than any table");
        auto read = ReadFileOrReason(path, MaxTableFileSize);
        if (read.Bytes) {
            bytes = std::move(*read.Bytes);
            break;
        }
        // A read failure is not a rejection: Cancel returns false and leaves Settings.TxtFile as
        // it was.
        if (ShowErrorBox(FileLockedText + CancelMeaning(moment), PromptButtons::RetryCancel,
                         PromptButton::Retry, Reason(path, read.Reason)) != PromptButton::Retry)
            return false;
    }
    // ReadTable may throw part way through, so the previous table is kept and restored on a
    // TableReadError.
    InventoryTable saved;
    CopyTable(Table, saved);
    try {
        ReadTable(Table, bytes);
    } catch (const TableReadError& error) {
        CopyTable(saved, Table);
        return reject(error.what());
    }
    return true;
}

// An empty path selects the built-in table. Otherwise the path is made absolute and normalised, or
// kept raw if that fails. A case-insensitive match on disk replaces it when one is found.
void TPage_Main::SetDocumentFile(const std::string& path) {
    if (path.empty()) {
        Settings.TxtFile.clear();
        return;
    }
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    const std::string named = error ? path : full.lexically_normal().string();
    Settings.TxtFile = FindFileNoCase(named).value_or(named);
}

std::string TPage_Main::DocumentHint() const {
    return HintPrefix + (Settings.TxtFile.empty() ? InternalDocumentName : Settings.TxtFile);
}

// which picks Left, Right, Top or Bottom as 0 to 3. An unchanged value records no undo step;
// otherwise the step is saved before the write, and Used is recomputed from the new edges.
void TPage_Main::SetPartValue(int row, int part, int which, int32_t value) {
    TablePart& values = Table.Rows[row].Parts[part];
    int32_t* edges[] = {&values.Left, &values.Right, &values.Top, &values.Bottom};
    if (*edges[which] == value) return;
    if (RecordUndoStep) RecordUndoStep();
    *edges[which] = value;
    values.Used = PartUsedByValues(part, values);
}

// which 0 sets Width and any other value sets Height, with the same undo rule as SetPartValue.
void TPage_Main::SetPartSize(int row, int part, int which, uint8_t value) {
    TablePart& values = Table.Rows[row].Parts[part];
    uint8_t& size = which == 0 ? values.Width : values.Height;
    if (size == value) return;
    if (RecordUndoStep) RecordUndoStep();
    size = value;
}
