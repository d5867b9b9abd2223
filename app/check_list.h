#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QCheckBox;

// A list of check boxes laid out in columns, the shape of the layer and option lists.
class CheckList : public QWidget {
    Q_OBJECT
public:
    CheckList(const QStringList& items, int columns, int lineHeight, QWidget* parent);

    int Count() const { return int(boxes_.size()); }
    bool IsChecked(int index) const;
    // Sets a tick without running the click handler.
    void SetChecked(int index, bool checked);

signals:
    // The user ticked or unticked an item.
    void ItemToggled(int index);

private:
    std::vector<QCheckBox*> boxes_;
};
