#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// How the [Session] section of Options.ini writes what is not a plain number.

// The window's place and size when not maximised, "left,top,width,height", followed by
// ",maximized" while maximised: a user can read and edit it.
struct WindowPlace {
    QRect Normal;
    bool Maximized = false;
};
QString GeometryText(const WindowPlace& place);
// Nothing for a text that is not four whole numbers (and the mark), or a size that is empty.
std::optional<WindowPlace> ParseGeometry(const QString& text);

// The options that are on, by their [Startup] key names, "DrawInfo,ZoomRect".
QString OptionsText(const QStringList& on);
QStringList ParseOptions(const QString& text);
