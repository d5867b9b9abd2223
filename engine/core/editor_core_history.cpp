/*
 * Groups edits into undo steps and names them. BeginAction and EndAction nest through a depth
 * counter. Only the outermost pair snapshots the table and, at its end, records that snapshot in
 * the history if the layout changed. Step names are built from row names and the fields' own
 * labels. Being modified means the layout differs from the copy taken at the last save. Undo and
 * Redo refresh the observers, the overlay and the layout checks whatever the history returns.
 */
#include "engine/core/editor_core.h"

#include <cctype>

#include "engine/document/row_names.h"
#include "engine/editing/layout_check.h"

namespace {

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// What the fields' labels say of each field, as a step's name spells it.
std::string FieldWords(PartKind part, EditField field, bool classicTable) {
    // These are indexed by FieldIndex for the four edge fields.
    static constexpr std::string_view Edges[] = {"Left", "Right", "Top", "Bottom"};
    if (field == EditField::Width || field == EditField::Height) {
        const SizeFields labels = SizeFieldsFor(part, classicTable);
        std::string label = field == EditField::Width ? labels.WidthLabel : labels.HeightLabel;
        // A label such as "Width:" loses its colon. The main part uses the label alone, and other
        // parts are prefixed with their display name.
        if (label.ends_with(':')) label.pop_back();
        if (part == PartKind::main) return label;
        return std::string(PartDisplayNames[PartIndex(part)]) + " " + label;
    }
    return std::string(PartDisplayNames[PartIndex(part)]) + " " +
           std::string(Edges[FieldIndex(field)]);
}

} // namespace

void EditorCore::BeginAction() {
    // Only the outermost call snapshots the table; nested calls only raise the depth.
    if (actionDepth_++ == 0) actionStart_ = table_;
}

void EditorCore::EndAction(std::string name) {
    // An EndAction without a matching BeginAction is ignored. An inner end only lowers the depth:
    // going from 2 to 1 returns here.
    if (actionDepth_ == 0 || --actionDepth_ > 0) return;
    // No step is recorded when nothing in the layout changed, for example a press without any
    // movement.
    if (!SameLayout(*actionStart_, table_)) {
        // The snapshot taken at the start is what this step restores, so it is moved into the
        // history.
        history_.Record(std::move(name), std::move(*actionStart_));
        NotifyDocumentState();
    }
    // The snapshot is dropped whether or not a step was recorded.
    actionStart_.reset();
}

void EditorCore::NotifyDocumentState() const {
    if (onDocumentState_) onDocumentState_();
}

std::string EditorCore::PartActionName(std::string_view verb) const {
    // This gives, for example, the verb, then the row's file name, then the part's display name in
    // lower case.
    return std::string(verb) + " " + FileRowName(table_, selectedRow_) + " " +
           Lowercase(PartDisplayNames[PartIndex(selectedPart_)]);
}

std::string EditorCore::FieldActionName(int row, PartKind part, EditField field) const {
    return "Set " + FieldWords(part, field, IsClassic(table_)) + " " + FileRowName(table_, row);
}

void EditorCore::ClearHistory() {
    history_.Clear();
    NotifyDocumentState();
}

bool EditorCore::IsModified() const {
    // The comparison is by layout, so undoing back to the saved state reads as unmodified.
    return !SameLayout(table_, savedTable_);
}

void EditorCore::MarkSaved() {
    savedTable_ = table_;
    NotifyDocumentState();
}

bool EditorCore::Undo() {
    // The observers, preview and checks are refreshed even when there was nothing to undo; the
    // result only reports it.
    bool done = history_.Undo();
    NotifyDocumentState();
    NotifyPartChanged();
    RefreshPreview();
    CheckLayout(table_);
    return done;
}

bool EditorCore::Redo() {
    bool done = history_.Redo();
    NotifyDocumentState();
    NotifyPartChanged();
    RefreshPreview();
    CheckLayout(table_);
    return done;
}
