#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The tool windows a --screenshot can picture instead of the main window.
enum class ToolWindow { PanelArt, Border, CopyInventories, FixGrid, QuickConfiguration };

// The names --screenshot-of takes, in the Tools menu's order.
QStringList ToolWindowNames();
// The tool window a name stands for; none for a name --screenshot-of does not take.
std::optional<ToolWindow> ToolWindowNamed(const QString& name);
