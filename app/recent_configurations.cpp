/*
 * Keeps the File menu's recent items in step with the engine's recent list. A switch records the
 * configuration left, removes the one now in force, then rebuilds the items from scratch. Each
 * item emits its index in the engine's list, which can differ from its place in the menu when
 * empty entries are skipped.
 */
#include "app/recent_configurations.h"

#include "app/recent_menu_item.h"

#include "engine/core/editor_core.h"

#include <QMenu>
#include <utility>

RecentConfigurations::RecentConfigurations(EditorCore& engine, QMenu* fileMenu)
    : engine_(engine), fileMenu_(fileMenu) {}

PathConfiguration RecentConfigurations::Current() const {
    const Settings& settings = engine_.CurrentSettings();
    return {settings.TxtFile, settings.WorkingDir, settings.PaletteFile};
}

void RecentConfigurations::RecordSwitch(const PathConfiguration& previous) {
    engine_.Recent().AddRecent(previous.Txt, previous.Dir, previous.Plt);
    ListAllButCurrent();
}

void RecentConfigurations::ListAllButCurrent() {
    const PathConfiguration current = Current();
    engine_.Recent().RemoveRecent(current.Txt, current.Dir, current.Plt);
    BuildMenu();
}

// Only the items this list added go: the menu's own items stay, however many there are.
void RecentConfigurations::BuildMenu() {
    auto drop = [this](QAction* item) {
        fileMenu_->removeAction(item);
        // Deleted later, not at once, since an item may be rebuilt while its own trigger is still
        // running.
        item->deleteLater();
    };
    for (QAction* item : actions_)
        drop(item);
    // exchange clears separator_ first, so a new separator is added only once some entry is shown.
    if (separator_) drop(std::exchange(separator_, nullptr));
    actions_.clear();
    const RecentList& entries = engine_.Recent().Entries();
    for (int j = 0; j < RecentCount; ++j) {
        if (entries[std::size_t(j)].Empty) continue;
        if (!separator_) separator_ = fileMenu_->addSeparator();
        QAction* item = AddRecentItem(fileMenu_, entries[std::size_t(j)], int(actions_.size()));
        // j, not the menu place, is emitted: with entry 0 empty, entry 1 gets Ctrl+1 but emits
        // Chosen(1).
        connect(item, &QAction::triggered, this, [this, j] { emit Chosen(j); });
        actions_.push_back(item);
    }
}
