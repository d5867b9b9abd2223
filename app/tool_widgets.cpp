/*
 * Makes widgets placed by coordinates, not layouts: a label at a point, and a group box of radio
 * buttons whose ids in the button group are the items' indexes.
 */
#include "app/tool_widgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->setMinimumWidth(44);
    return label;
}

QButtonGroup* MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items,
                             const QRect& place, int columns, const QString& hint) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(place);
    frame->setStatusTip(hint);
    auto* group = new QButtonGroup(frame);
    // perColumn rounds up. For example, 7 items in 2 columns give 4 per column: items 0–3 fill the
    // first column and 4–6 the second, 17 pixels apart starting at y 15.
    const int perColumn = int((items.size() + columns - 1) / columns);
    const int columnWidth = (place.width() - 6) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], frame);
        button->setFocusPolicy(Qt::NoFocus);
        button->move(3 + (i / perColumn) * columnWidth, 15 + (i % perColumn) * 17);
        group->addButton(button, i);
    }
    group->button(0)->setChecked(true);
    return group;
}
