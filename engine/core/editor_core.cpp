/*
 * Builds the engine core around its prompt, and adopts another configuration's three paths before
 * reporting the document state.
 */
#include "engine/core/editor_core.h"

EditorCore::EditorCore(IPrompt& prompt) : prompt_(prompt) {}

EditorCore::~EditorCore() = default;

void EditorCore::UsePaths(const Settings& paths) {
    settings_.WorkingDir = paths.WorkingDir;
    settings_.TxtFile = paths.TxtFile;
    settings_.PaletteFile = paths.PaletteFile;
    NotifyDocumentState();
}
