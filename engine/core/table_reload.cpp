/*
 * Parses the bytes into a separate table first, so a read error returns its message with the
 * document untouched. Only a table that parsed is checked and swapped in as one action.
 */
#include "engine/core/table_reload.h"

#include "engine/core/editor_core.h"
#include "engine/document/table_reader.h"
#include "engine/editing/layout_check.h"

std::string ReloadTableFromDisk(EditorCore& engine, std::span<const uint8_t> bytes) {
    InventoryTable theirs;
    try {
        ReadTable(theirs, bytes);
    } catch (const TableReadError& error) {
        return error.what();
    }
    CheckLayout(theirs);
    engine.BeginAction();
    engine.ReplaceTable(std::move(theirs));
    engine.EndAction("Reload from disk");
    engine.NotifyPartChanged();
    engine.RefreshPreview();
    return {};
}
