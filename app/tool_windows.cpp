/*
 * Maps each name --screenshot-of takes to its tool window through one table, walked in order for
 * the list of names and searched for the lookup.
 */
#include "app/tool_windows.h"

#include <utility>

namespace {

// The order here is the order ToolWindowNames returns; the enum's own order plays no part.
const std::pair<const char*, ToolWindow> NamedToolWindows[] = {
    {"copy-inventories", ToolWindow::CopyInventories},
    {"fix-grid", ToolWindow::FixGrid},
    {"quick-configuration", ToolWindow::QuickConfiguration},
    {"border", ToolWindow::Border},
    {"panel-art", ToolWindow::PanelArt}};

} // namespace

QStringList ToolWindowNames() {
    QStringList names;
    for (const auto& [name, window] : NamedToolWindows)
        names << QLatin1String(name);
    return names;
}

// An exact, case-sensitive match; an unknown or empty name gives nullopt.
std::optional<ToolWindow> ToolWindowNamed(const QString& name) {
    for (const auto& [known, window] : NamedToolWindows)
        if (name == QLatin1String(known)) return window;
    return std::nullopt;
}
