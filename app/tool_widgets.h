#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QLabel;
class QWidget;

// The small pieces the toolboxes are built of.

// A caption at (x, y), wide enough for the short captions of the column.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y);

// A captioned group of radio buttons laid out in columns, each of the given width; the
// first item is chosen.
QButtonGroup* MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items,
                             const QRect& place, int columns, const QString& hint);
