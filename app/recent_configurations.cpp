#include "app/recent_configurations.h"

#include "app/recent_menu_item.h"

#include "engine/core/editor_core.h"

#include <QMenu>

namespace {

// The items of "File" before the recent ones: New, Open, Save, Save As, Quit.
constexpr int FixedFileItems = 5;

} // namespace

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

void RecentConfigurations::BuildMenu() {
    const QList<QAction*> items = fileMenu_->actions();
    for (qsizetype i = FixedFileItems; i < items.size(); ++i) {
        fileMenu_->removeAction(items[i]);
        items[i]->deleteLater();
    }
    actions_.clear();
    const RecentList& entries = engine_.Recent().Entries();
    for (int j = 0; j < RecentCount; ++j) {
        if (entries[std::size_t(j)].Empty) continue;
        if (actions_.empty()) fileMenu_->addSeparator();
        QAction* item = AddRecentItem(fileMenu_, entries[std::size_t(j)], int(actions_.size()));
        connect(item, &QAction::triggered, this, [this, j] { emit Chosen(j); });
        actions_.push_back(item);
    }
}
