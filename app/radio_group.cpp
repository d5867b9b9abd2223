/*
 * Keeps a captioned column of radio buttons in step with a button group whose ids are the item
 * indices, so the group's checked id and the Clicked signal speak in the same indices as Item and
 * SetChecked.
 */
#include "app/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 4, 4);
    column->setSpacing(0);
    // The stretch stays last: buttons are inserted at index i, above it, so the items stay packed
    // at the top.
    column->addStretch();
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::Clicked);
    SetItems(items);
}

void RadioGroup::SetItems(const QStringList& items) {
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    auto* column = static_cast<QVBoxLayout*>(layout());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // The items show no focus frame.
        button->setFocusPolicy(Qt::NoFocus);
        column->insertWidget(i, button);
        group_->addButton(button, i);
        buttons_.push_back(button);
    }
}

QString RadioGroup::Item(int index) const {
    // The index must lie in 0 to Count()-1; unlike SetChecked, this does not check it.
    return buttons_[std::size_t(index)]->text();
}

int RadioGroup::Checked() const {
    return group_->checkedId();
}

void RadioGroup::SetChecked(int index) {
    const QSignalBlocker block(group_);
    // An index out of range, -1 included, leaves the current choice as it was.
    if (index >= 0 && index < Count()) buttons_[std::size_t(index)]->setChecked(true);
}

bool RadioGroup::ItemEnabled(int index) const {
    return buttons_[std::size_t(index)]->isEnabled();
}

void RadioGroup::SetItemEnabled(int index, bool enabled) {
    buttons_[std::size_t(index)]->setEnabled(enabled);
}
