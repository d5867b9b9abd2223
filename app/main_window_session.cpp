#include "app/main_window.h"

#include "app/check_list.h"
#include "app/preview_area.h"
#include "app/session_values.h"
#include "app/startup_keys.h"
#include "app/text_convert.h"

#include "engine/document/parse.h"
#include "engine/document/row_names.h"
#include "engine/editing/selection.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

// The session: what the window looked like at quit, kept in [Session] of Options.ini and
// shown again at the next start. [Startup] holds the user's own preferences and is never
// written; at start [Session] wins where it has a key.

namespace {

constexpr const char* SessionSection = "Session";

std::string Number(int value) {
    return std::to_string(value);
}

} // namespace

std::optional<std::string> MainWindow::SessionValue(const char* key) const {
    if (!restoringSession_) return std::nullopt;
    std::string value = engine_->ReadSettingString(SessionSection, key, "");
    if (value.empty()) return std::nullopt;
    return value;
}

bool MainWindow::StartChoice(const char* key, bool fallback) const {
    if (const auto session = SessionValue(key)) return IniInteger(*session, fallback) != 0;
    return engine_->ReadSettingBool(StartupSection, key, fallback);
}

bool MainWindow::StartOption(const StartupKey& option) const {
    if (const auto session = SessionValue("Options"))
        return ParseOptions(ToQ(*session)).contains(QLatin1String(option.Key), Qt::CaseInsensitive);
    return engine_->ReadSettingBool(StartupSection, option.Key, option.Default);
}

// The panel by its row's name: a table whose rows moved still shows the same panel.
void MainWindow::RestoreSessionPanel() {
    const auto name = SessionValue("Panel");
    const auto row = name ? ResolveRow(engine_->Table(), *name) : std::nullopt;
    const auto index = row ? PanelIndexOf(engine_->Table(), State(), *row) : std::nullopt;
    if (!index) return;
    const QSignalBlocker quiet(panels_);
    panels_->setCurrentIndex(*index);
}

void MainWindow::RestoreSessionView() {
    if (const auto scale = SessionValue("PreviewScale"))
        previewArea_->SetScaleSetting(IniInteger(*scale, 0));
    const auto geometry = SessionValue("Geometry");
    PlaceWindow(geometry ? ParseGeometry(ToQ(*geometry)) : std::nullopt);
}

// Where the last session left the window, when a screen still shows that place; else
// centred on the screen.
void MainWindow::PlaceWindow(const std::optional<WindowPlace>& place) {
    if (!place || !QGuiApplication::screenAt(place->Normal.center())) {
        if (const QScreen* own = screen())
            move(own->availableGeometry().center() - rect().center());
        return;
    }
    setGeometry(place->Normal);
    if (place->Maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

std::vector<IniAssignment> MainWindow::SessionAssignments() const {
    std::vector<IniAssignment> keys = {
        {SessionSection, "Geometry", FromQ(GeometryText({normalGeometry(), isMaximized()}))},
        {SessionSection, "Panel", FileRowName(engine_->Table(), engine_->SelectedRow())},
        {SessionSection, "Resolution", Number(resolution_->checkedId())},
        {SessionSection, "Game", Number(game_->checkedId())}};
    for (ToolboxId id : ToolboxIds)
        keys.push_back(
            {SessionSection, ToolboxKeys[SlotOf(id)].Key, Number(ViewAction(id)->isChecked())});
    QStringList on;
    for (std::size_t i = 0; i < OptionKeys.size(); ++i)
        if (options_->IsChecked(int(i))) on << QLatin1String(OptionKeys[i].Key);
    keys.push_back({SessionSection, "Options", FromQ(OptionsText(on))});
    keys.push_back({SessionSection, "PreviewScale", Number(previewArea_->ScaleSetting())});
    return keys;
}
