/*
 * Reads and writes the inventory table file and edits single part values. Reads go through
 * ReadTableBytes, which refuses oversized files and loops on a Retry/Cancel box; ReadTable then
 * parses the bytes, and a parse error is shown through RefuseTable. LoadTable replaces the
 * document and, on success, TableOpened makes it both the opened and the saved state, while
 * ReadOtherTable only returns a separate table. Each part edit is wrapped in BeginAction/EndAction
 * as one undo step.
 */
#include "engine/core/editor_core.h"

#include <filesystem>
#include <vector>

#include "base/file_bytes.h"
#include "engine/document/table_reader.h"
#include "engine/document/table_writer.h"
#include "engine/settings/paths.h"
#include "engine/settings/resources.h"

namespace {

const std::string FileLockedText =
    "File can't be modified\r\nInventory.txt is read only or used by another "
    "application.\r\nPlease remove read protection or close other aplication and try again.";
const std::string InvalidTableText = "Invalid Inventory.txt file format.";
const std::string InternalDocumentName = "Internal.";
const std::string HintPrefix = "|Ingame preview window. Currently opened file: ";

namespace fs = std::filesystem;

// The error is checked because file_size reports failure as the largest value, which would pass
// the size test; a missing file is not too large, so the read reports it.
bool IsTooLarge(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > MaxTableFileSize &&
           !error;
}

std::string CancelMeaning(TableLoad moment) {
    switch (moment) {
    case TableLoad::AtStartup:
        return "\r\n'Cancel' to open the built-in table.";
    case TableLoad::ToCompare:
        return "\r\n'Cancel' to compare nothing.";
    default:
        return "\r\n'Cancel' to keep the current table.";
    }
}

std::string Reason(const std::string& path, const std::string& problem) {
    return path + ": " + problem;
}

} // namespace

PromptButton EditorCore::ShowErrorBox(const std::string& text, PromptButtons buttons,
                                      PromptButton defaultButton, const std::string& details) {
    return Prompt().Show({PromptKind::Error, "Error", text, buttons, defaultButton, details});
}

bool EditorCore::WriteTableBytesRetrying(const std::string& path, std::span<const uint8_t> bytes) {
    // Loops until a write returns no problem; any answer other than Retry returns false.
    for (std::string problem; !(problem = WriteTableBytes(path, bytes)).empty();)
        if (ShowErrorBox(FileLockedText, PromptButtons::RetryCancel, PromptButton::Retry,
                         Reason(path, problem)) != PromptButton::Retry)
            return false;
    return true;
}

bool EditorCore::WriteTable(const std::string& path) {
    // Marked saved only after the write succeeded, so a cancelled save leaves the document
    // modified.
    if (!WriteTableBytesRetrying(path, ComposeTable(table_))) return false;
    MarkSaved();
    return true;
}

void EditorCore::ReplaceTable(InventoryTable table) {
    table_ = std::move(table);
    TableOpened();
}

void EditorCore::TableOpened() {
    openedTable_ = table_;
    MarkSaved();
}

bool EditorCore::WriteTableTemplate(bool classic, const std::string& path) {
    std::vector<uint8_t> bytes;
    LoadResourceStream(classic ? "InventoryC.Txt" : "InventoryE.Txt", bytes);
    return WriteTableBytesRetrying(path, bytes);
}

bool EditorCore::LoadTable(const std::string& fallbackPath, TableLoad moment) {
    if (settings_.TxtFile.empty()) {
        std::vector<uint8_t> bytes;
        LoadResourceStream("InventoryE.Txt", bytes);
        ReadTable(table_, bytes);
        // The compiled-in table is saved in the game's own layout.
        table_.Source = {};
        TableOpened();
        return true;
    }
    const std::string path = settings_.TxtFile;
    // path keeps the refused name for the box, because reject first renames the document to
    // fallbackPath.
    auto reject = [&](const std::string& problem) {
        settings_.TxtFile = fallbackPath;
        RefuseTable(path, problem);
        return false;
    };
    std::string refusal;
    const auto bytes = ReadTableBytes(path, moment, refusal);
    // An empty refusal means the user cancelled the Retry box, so this returns false with
    // everything untouched; a refusal (too large) is reported as an invalid table.
    if (!bytes) return refusal.empty() ? false : reject(refusal);
    InventoryTable saved;
    // A copy, so that a parse that throws leaves the document as it was before the read.
    CopyTable(table_, saved);
    try {
        ReadTable(table_, *bytes);
    } catch (const TableReadError& error) {
        CopyTable(saved, table_);
        return reject(error.what());
    }
    TableOpened();
    return true;
}

std::optional<std::vector<uint8_t>>
EditorCore::ReadTableBytes(const std::string& path, TableLoad moment, std::string& refusal) {
    for (;;) {
        // Checked on each pass; shifting by 20 divides bytes by 1048576, so the text gives whole
        // MiB rounded down.
        if (IsTooLarge(path)) {
            refusal = "it is larger than " + std::to_string(MaxTableFileSize >> 20) +
                      " MiB, far more than any table";
            return std::nullopt;
        }
        auto read = ReadFileOrReason(path, MaxTableFileSize);
        if (read.Bytes) return std::move(read.Bytes);
        if (ShowErrorBox(FileLockedText + CancelMeaning(moment), PromptButtons::RetryCancel,
                         PromptButton::Retry, Reason(path, read.Reason)) != PromptButton::Retry)
            return std::nullopt;
    }
}

void EditorCore::RefuseTable(const std::string& path, const std::string& problem) {
    ShowErrorBox(InvalidTableText, PromptButtons::Ok, PromptButton::Ok, Reason(path, problem));
}

std::optional<InventoryTable> EditorCore::ReadOtherTable(const std::string& path) {
    std::string refusal;
    const auto bytes = ReadTableBytes(path, TableLoad::ToCompare, refusal);
    if (!bytes) {
        if (!refusal.empty()) RefuseTable(path, refusal);
        return std::nullopt;
    }
    InventoryTable other;
    try {
        // Parsed into a fresh table, so a failure here never touches the document.
        ReadTable(other, *bytes);
    } catch (const TableReadError& error) {
        RefuseTable(path, error.what());
        return std::nullopt;
    }
    return other;
}

void EditorCore::SetDocumentFile(const std::string& path) {
    if (path.empty()) {
        settings_.TxtFile.clear();
        NotifyDocumentState();
        return;
    }
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    // When absolute fails the path is kept as given; otherwise it is normalised, so
    // docs/../Inventory.txt under /home/u becomes /home/u/Inventory.txt, and FindFileNoCase then
    // supplies the letter case found on disk.
    const std::string named = error ? path : full.lexically_normal().string();
    settings_.TxtFile = FindFileNoCase(named).value_or(named);
    NotifyDocumentState();
}

std::string EditorCore::DocumentHint() const {
    return HintPrefix + (settings_.TxtFile.empty() ? InternalDocumentName : settings_.TxtFile);
}

void EditorCore::SetPartValue(int row, PartKind part, Edge edge, int32_t value) {
    // row must index an existing row; the array order Left, Right, Top, Bottom must match Edge,
    // whose value also serves as the EditField for the step's name.
    TablePart& values = table_.Rows[row].Part(part);
    int32_t* edges[] = {&values.Left, &values.Right, &values.Top, &values.Bottom};
    int32_t& target = *edges[static_cast<int>(edge)];
    // An unchanged value returns before BeginAction, so nothing is recorded.
    if (target == value) return;
    BeginAction();
    target = value;
    // Used is recomputed inside the action, so undo restores the edge and the flag together.
    values.Used = PartUsedByValues(PartIndex(part), values);
    EndAction(FieldActionName(row, part, EditField(static_cast<int>(edge))));
}

void EditorCore::SetPartSize(int row, PartKind part, SizeAxis axis, uint8_t value) {
    TablePart& values = table_.Rows[row].Part(part);
    uint8_t& size = axis == SizeAxis::Width ? values.Width : values.Height;
    if (size == value) return;
    BeginAction();
    size = value;
    EndAction(
        FieldActionName(row, part, axis == SizeAxis::Width ? EditField::Width : EditField::Height));
}
