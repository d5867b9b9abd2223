/*
 * Lays out check boxes top to bottom, then column by column 68 pixels apart, with perColumn the
 * item count divided by columns rounded up: 7 items in 3 columns give 3 per column, so item 6
 * starts the third column. User clicks emit ItemToggled with the index; SetChecked changes a tick
 * with signals blocked.
 */
#include "app/check_list.h"

#include <QCheckBox>
#include <QSignalBlocker>

CheckList::CheckList(const QStringList& items, int columns, int lineHeight, QWidget* parent)
    : QWidget(parent) {
    const int perColumn = int((items.size() + columns - 1) / columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* box = new QCheckBox(items[i], this);
        box->setFocusPolicy(Qt::NoFocus);
        box->move((i / perColumn) * 68, (i % perColumn) * lineHeight);
        // clicked fires only for user action, never for setChecked.
        connect(box, &QCheckBox::clicked, this, [this, i] { emit ItemToggled(i); });
        boxes_.push_back(box);
    }
}

bool CheckList::IsChecked(int index) const {
    return boxes_[std::size_t(index)]->isChecked();
}

void CheckList::SetChecked(int index, bool checked) {
    QSignalBlocker block(boxes_[std::size_t(index)]);
    boxes_[std::size_t(index)]->setChecked(checked);
}
